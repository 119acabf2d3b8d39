package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * The options a bridge connection is made from: the names the application pairs under, the user name the
 * bridge granted, time-outs and retries, the fast connection mode and the request queue. A time-out or the retry
 * count left null keeps the library's default. The user name is a secret of the bridge: it is never shown by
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

    /**
     * The connection type these options make.
     *
     * @return {@link BridgeConnectionType#LOCAL} or {@link BridgeConnectionType#REMOTE}
     */
    public abstract BridgeConnectionType getConnectionType();

    /**
     * The connection type's number.
     *
     * @return 1 local, 2 remote
     */
    public int getConnectionOptionsAsInt() {
        return getConnectionType().getValue();
    }

    /**
     * The application's name, under which the bridge lists the pairing.
     *
     * @return the name, or null
     */
    public String getAppName() {
        return NativeTools.BytesToString(appName);
    }

    /**
     * Sets the application's name.
     *
     * @param appName the name (with the device name at most 40 characters on the bridge)
     */
    public void setAppName(String appName) {
        this.appName = NativeTools.StringToBytes(appName);
    }

    /**
     * The device's name, under which the bridge lists the pairing.
     *
     * @return the name, or null
     */
    public String getDeviceName() {
        return NativeTools.BytesToString(deviceName);
    }

    /**
     * Sets the device's name.
     *
     * @param deviceName the name
     */
    public void setDeviceName(String deviceName) {
        this.deviceName = NativeTools.StringToBytes(deviceName);
    }

    /**
     * The user name the bridge granted at pairing: a secret, which gives full control of the bridge.
     *
     * @return the user name, or null before pairing
     */
    public String getUserName() {
        return NativeTools.BytesToString(userName);
    }

    /**
     * Sets the user name of an earlier pairing, so the connection needs no link button.
     *
     * @param userName the user name; empty or null leaves the connection's own one
     */
    public void setUserName(String userName) {
        this.userName = NativeTools.StringToBytes(userName);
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

    /**
     * Whether requests go through the bridge's request queue, which keeps to the bridge's rate limits.
     *
     * @return the flag, true by default
     */
    public boolean isQueueEnabled() {
        return queueEnabled;
    }

    /**
     * Sets whether requests go through the request queue.
     *
     * @param enabled true to use the queue (the default)
     */
    public void setQueueEnabled(boolean enabled) {
        queueEnabled = enabled;
    }
}
