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

    public RemoteBridgeConnectionOptions() {
    }

    @Override
    public BridgeConnectionType getConnectionType() {
        return BridgeConnectionType.REMOTE;
    }

    public String getBridgeId() {
        return NativeTools.BytesToString(bridgeId);
    }

    public void setBridgeId(String bridgeId) {
        this.bridgeId = NativeTools.StringToBytes(bridgeId);
    }

    public String getAccountGUID() {
        return NativeTools.BytesToString(accountGUID);
    }

    public void setAccountGUID(String accountGUID) {
        this.accountGUID = NativeTools.StringToBytes(accountGUID);
    }

    public String getCallbackUrl() {
        return NativeTools.BytesToString(callbackUrl);
    }

    public void setCallbackUrl(String callbackUrl) {
        this.callbackUrl = NativeTools.StringToBytes(callbackUrl);
    }

    public String getClientId() {
        return NativeTools.BytesToString(clientId);
    }

    public void setClientId(String clientId) {
        this.clientId = NativeTools.StringToBytes(clientId);
    }

    public String getClientSecret() {
        return NativeTools.BytesToString(clientSecret);
    }

    public void setClientSecret(String clientSecret) {
        this.clientSecret = NativeTools.StringToBytes(clientSecret);
    }

    public String getAppId() {
        return NativeTools.BytesToString(appId);
    }

    public void setAppId(String appId) {
        this.appId = NativeTools.StringToBytes(appId);
    }

    public String getDeviceId() {
        return NativeTools.BytesToString(deviceId);
    }

    public void setDeviceId(String deviceId) {
        this.deviceId = NativeTools.StringToBytes(deviceId);
    }
}
