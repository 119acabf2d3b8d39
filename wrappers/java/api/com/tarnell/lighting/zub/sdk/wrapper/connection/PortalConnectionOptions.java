package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** Options of the connection to the cloud portal: the application's identity there and the time-outs. */
public class PortalConnectionOptions {
    private byte[] accountGUID;
    private byte[] callbackUrl;
    private byte[] clientId;
    private byte[] clientSecret;
    private byte[] appId;
    private byte[] deviceId;
    private byte[] appName;
    private byte[] deviceName;
    private Integer connectTimeout;
    private Integer receiveTimeout;
    private Integer requestTimeout;
    private Integer maxRetryCount;
    private boolean fastConnectionMode;
    private byte[] fastConnectionModeBridgeId;

    /** Options with every member unset. */
    public PortalConnectionOptions() {
    }

    /**
     * The account the application signs in to the portal with.
     *
     * @return the account's identifier, or null
     */
    public String getAccountGUID() {
        return NativeTools.BytesToString(accountGUID);
    }

    /**
     * Sets the portal account.
     *
     * @param value the account's identifier
     */
    public void setAccountGUID(String value) {
        accountGUID = NativeTools.StringToBytes(value);
    }

    /**
     * The address the portal sends the user back to after signing in.
     *
     * @return the URL, or null
     */
    public String getCallbackUrl() {
        return NativeTools.BytesToString(callbackUrl);
    }

    /**
     * Sets the address the portal sends the user back to.
     *
     * @param value the URL registered with the portal for the application
     */
    public void setCallbackUrl(String value) {
        callbackUrl = NativeTools.StringToBytes(value);
    }

    /**
     * The application's client id at the portal.
     *
     * @return the client id, or null
     */
    public String getClientId() {
        return NativeTools.BytesToString(clientId);
    }

    /**
     * Sets the client id.
     *
     * @param value the application's client id
     */
    public void setClientId(String value) {
        clientId = NativeTools.StringToBytes(value);
    }

    /**
     * The application's client secret at the portal: a secret, never shown or logged.
     *
     * @return the secret, or null
     */
    public String getClientSecret() {
        return NativeTools.BytesToString(clientSecret);
    }

    /**
     * Sets the client secret.
     *
     * @param value the application's client secret
     */
    public void setClientSecret(String value) {
        clientSecret = NativeTools.StringToBytes(value);
    }

    /**
     * The application's id at the portal.
     *
     * @return the id, or null
     */
    public String getAppId() {
        return NativeTools.BytesToString(appId);
    }

    /**
     * Sets the application's id.
     *
     * @param value the application's id
     */
    public void setAppId(String value) {
        appId = NativeTools.StringToBytes(value);
    }

    /**
     * The device's id at the portal.
     *
     * @return the id, or null
     */
    public String getDeviceId() {
        return NativeTools.BytesToString(deviceId);
    }

    /**
     * Sets the device's id.
     *
     * @param value an id of this device, stable across runs
     */
    public void setDeviceId(String value) {
        deviceId = NativeTools.StringToBytes(value);
    }

    /**
     * The application's name.
     *
     * @return the name, or null
     */
    public String getAppName() {
        return NativeTools.BytesToString(appName);
    }

    /**
     * Sets the application's name.
     *
     * @param value the name
     */
    public void setAppName(String value) {
        appName = NativeTools.StringToBytes(value);
    }

    /**
     * The device's name.
     *
     * @return the name, or null
     */
    public String getDeviceName() {
        return NativeTools.BytesToString(deviceName);
    }

    /**
     * Sets the device's name.
     *
     * @param value the name
     */
    public void setDeviceName(String value) {
        deviceName = NativeTools.StringToBytes(value);
    }

    /**
     * The time allowed to set up a TCP connection, in seconds.
     *
     * @return the seconds, or null for the library's default
     */
    public Integer getConnectTimeout() {
        return connectTimeout;
    }

    /**
     * Sets the connect time-out.
     *
     * @param seconds seconds; null for the library's default
     */
    public void setConnectTimeout(Integer seconds) {
        connectTimeout = seconds;
    }

    /**
     * The time allowed between two parts of an answer, in seconds.
     *
     * @return the seconds, or null for the library's default
     */
    public Integer getReceiveTimeout() {
        return receiveTimeout;
    }

    /**
     * Sets the receive time-out.
     *
     * @param seconds seconds; null for the library's default
     */
    public void setReceiveTimeout(Integer seconds) {
        receiveTimeout = seconds;
    }

    /**
     * The time allowed for a whole request, in seconds.
     *
     * @return the seconds, or null for the library's default
     */
    public Integer getRequestTimeout() {
        return requestTimeout;
    }

    /**
     * Sets the request time-out.
     *
     * @param seconds seconds; null for the library's default
     */
    public void setRequestTimeout(Integer seconds) {
        requestTimeout = seconds;
    }

    /**
     * How often a failed request is tried again.
     *
     * @return the count, or null for the library's default
     */
    public Integer getMaxRetryCount() {
        return maxRetryCount;
    }

    /**
     * Sets how often a failed request is tried again.
     *
     * @param count the count, 0 or more; null for the library's default
     */
    public void setMaxRetryCount(Integer count) {
        maxRetryCount = count;
    }

    /**
     * Whether a connect starts from the state the library stored for the bridge, before the bridge answers.
     *
     * @return the flag
     */
    public boolean isFastConnectionMode() {
        return fastConnectionMode;
    }

    /**
     * The bridge whose stored state a fast connect starts from.
     *
     * @return the bridge's unique id, or null
     */
    public String getFastConnectionModeBridgeId() {
        return NativeTools.BytesToString(fastConnectionModeBridgeId);
    }

    /**
     * Lets a connect start from the state the library stored for a bridge.
     *
     * @param bridgeId the bridge's unique id; null turns the mode off
     */
    public void setFastConnectionMode(String bridgeId) {
        fastConnectionMode = bridgeId != null;
        fastConnectionModeBridgeId = NativeTools.StringToBytes(bridgeId);
    }
}
