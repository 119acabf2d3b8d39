package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** Options of a connection to a bridge through the cloud portal. The client secret is never shown. */
public class RemoteBridgeConnectionOptions extends BridgeConnectionOptions {
    private byte[] bridgeId;
    private byte[] accountGUID;
    private byte[] callbackUrl;
    private byte[] clientId;
    private byte[] clientSecret;
    private byte[] appId;
    private byte[] deviceId;

    /** Options with every member unset. */
    public RemoteBridgeConnectionOptions() {
    }

    /**
     * The connection type.
     *
     * @return {@link BridgeConnectionType#REMOTE}
     */
    @Override
    public BridgeConnectionType getConnectionType() {
        return BridgeConnectionType.REMOTE;
    }

    /**
     * The unique id of the bridge reached through the portal.
     *
     * @return the id, or null
     */
    public String getBridgeId() {
        return NativeTools.BytesToString(bridgeId);
    }

    /**
     * Sets the bridge reached through the portal.
     *
     * @param bridgeId the bridge's unique id, 16 hexadecimal digits
     */
    public void setBridgeId(String bridgeId) {
        this.bridgeId = NativeTools.StringToBytes(bridgeId);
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
     * @param accountGUID the account's identifier
     */
    public void setAccountGUID(String accountGUID) {
        this.accountGUID = NativeTools.StringToBytes(accountGUID);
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
     * @param callbackUrl the URL registered with the portal for the application
     */
    public void setCallbackUrl(String callbackUrl) {
        this.callbackUrl = NativeTools.StringToBytes(callbackUrl);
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
     * @param clientId the application's client id at the portal
     */
    public void setClientId(String clientId) {
        this.clientId = NativeTools.StringToBytes(clientId);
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
     * @param clientSecret the application's client secret at the portal
     */
    public void setClientSecret(String clientSecret) {
        this.clientSecret = NativeTools.StringToBytes(clientSecret);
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
     * @param appId the application's id at the portal
     */
    public void setAppId(String appId) {
        this.appId = NativeTools.StringToBytes(appId);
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
     * @param deviceId an id of this device, stable across runs
     */
    public void setDeviceId(String deviceId) {
        this.deviceId = NativeTools.StringToBytes(deviceId);
    }
}
