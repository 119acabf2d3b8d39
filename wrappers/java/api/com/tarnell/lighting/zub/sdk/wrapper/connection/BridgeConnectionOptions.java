package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * The options a bridge connection is made from. Texts are held as bytes; a time-out, the retry count
 * left null keeps the library's default. The user name is a secret of the bridge: it is never shown by
 * {@link #toString}.
 */
public abstract class BridgeConnectionOptions {
    private byte[] appName;
    private byte[] deviceName;
    private byte[] userName;
    private Integer connectTimeout;
    private Integer receiveTimeout;
    private Integer requestTimeout;
    private Integer maxRetryCount;
    private boolean fastConnectionMode;
    private byte[] fastConnectionModeBridgeId;
    private boolean queueEnabled = true;

    /** LOCAL or REMOTE. */
    public abstract BridgeConnectionType getConnectionType();

    /** The connection type's number: 1 local, 2 remote. */
    public int getConnectionOptionsAsInt() {
        return getConnectionType().getValue();
    }

    public String getAppName() {
        return NativeTools.BytesToString(appName);
    }

    public void setAppName(String appName) {
        this.appName = NativeTools.StringToBytes(appName);
    }

    public String getDeviceName() {
        return NativeTools.BytesToString(deviceName);
    }

    public void setDeviceName(String deviceName) {
        this.deviceName = NativeTools.StringToBytes(deviceName);
    }

    public String getUserName() {
        return NativeTools.BytesToString(userName);
    }

    /** An empty user name leaves the connection's own one. */
    public void setUserName(String userName) {
        this.userName = NativeTools.StringToBytes(userName);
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

    /** Connect from the stored state of this bridge first (null turns the mode off). */
    public void setFastConnectionMode(String bridgeId) {
        fastConnectionMode = bridgeId != null;
        fastConnectionModeBridgeId = NativeTools.StringToBytes(bridgeId);
    }

    public boolean isQueueEnabled() {
        return queueEnabled;
    }

    public void setQueueEnabled(boolean enabled) {
        queueEnabled = enabled;
    }
}
