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

    public PortalConnectionOptions() {
    }

    public String getAccountGUID() {
        return NativeTools.BytesToString(accountGUID);
    }

    public void setAccountGUID(String value) {
        accountGUID = NativeTools.StringToBytes(value);
    }

    public String getCallbackUrl() {
        return NativeTools.BytesToString(callbackUrl);
    }

    public void setCallbackUrl(String value) {
        callbackUrl = NativeTools.StringToBytes(value);
    }

    public String getClientId() {
        return NativeTools.BytesToString(clientId);
    }

    public void setClientId(String value) {
        clientId = NativeTools.StringToBytes(value);
    }

    public String getClientSecret() {
        return NativeTools.BytesToString(clientSecret);
    }

    public void setClientSecret(String value) {
        clientSecret = NativeTools.StringToBytes(value);
    }

    public String getAppId() {
        return NativeTools.BytesToString(appId);
    }

    public void setAppId(String value) {
        appId = NativeTools.StringToBytes(value);
    }

    public String getDeviceId() {
        return NativeTools.BytesToString(deviceId);
    }

    public void setDeviceId(String value) {
        deviceId = NativeTools.StringToBytes(value);
    }

    public String getAppName() {
        return NativeTools.BytesToString(appName);
    }

    public void setAppName(String value) {
        appName = NativeTools.StringToBytes(value);
    }

    public String getDeviceName() {
        return NativeTools.BytesToString(deviceName);
    }

    public void setDeviceName(String value) {
        deviceName = NativeTools.StringToBytes(value);
    }

    public Integer getConnectTimeout() {
        return connectTimeout;
    }

    public void setConnectTimeout(Integer seconds) {
        connectTimeout = seconds;
    }

    public Integer getReceiveTimeout() {
        return receiveTimeout;
    }

    public void setReceiveTimeout(Integer seconds) {
        receiveTimeout = seconds;
    }

    public Integer getRequestTimeout() {
        return requestTimeout;
    }

    public void setRequestTimeout(Integer seconds) {
        requestTimeout = seconds;
    }

    public Integer getMaxRetryCount() {
        return maxRetryCount;
    }

    public void setMaxRetryCount(Integer count) {
        maxRetryCount = count;
    }

    public boolean isFastConnectionMode() {
        return fastConnectionMode;
    }

    public String getFastConnectionModeBridgeId() {
        return NativeTools.BytesToString(fastConnectionModeBridgeId);
    }

    public void setFastConnectionMode(String bridgeId) {
        fastConnectionMode = bridgeId != null;
        fastConnectionModeBridgeId = NativeTools.StringToBytes(bridgeId);
    }
}
