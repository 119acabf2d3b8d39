package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;

/**
 * One channel to a bridge, local or through the portal. A connection is made from its options and added to
 * a bridge ({@code BridgeImpl.addBridgeConnection}), which gives it the bridge's session key; its operations
 * reach the bridge's native connection of the same type. Raw requests answer on library threads.
 */
public abstract class BridgeConnection {
    static {
        NativeLibrary.load();
    }

    protected long sessionKey;
    protected BridgeConnectionOptions bridgeConnectionOptions;
    protected HeartbeatManager heartbeatManager;

    protected BridgeConnection(long sessionKey) {
        this.sessionKey = sessionKey;
    }

    public long getSessionKey() {
        return sessionKey;
    }

    public BridgeConnectionOptions getBridgeConnectionOptions() {
        return bridgeConnectionOptions;
    }

    /** New options; sent to the native connection by {@link #applyConnectionOptions} or the next connect. */
    public void setBridgeConnectionOptions(BridgeConnectionOptions options) {
        bridgeConnectionOptions = options;
    }

    public HeartbeatManager getHeartbeatManager() {
        return heartbeatManager;
    }

    /** The connection's state number (0 disconnected .. 6 restoring); -1 without a native connection. */
    public abstract int getState();

    public abstract boolean isAuthenticated();

    public abstract boolean isConnected();

    public abstract void disconnect();

    /** Connects with this object's options: 0, the connection's code, or -101 when refused. */
    public abstract int connect();

    /** Sends this object's options to the native connection. */
    public abstract void applyConnectionOptions();

    /** Reads the native connection's options into this object. */
    public abstract void refreshConnectionOptions();

    /** Receives the bridge's connection events and errors (one listener per bridge). */
    public abstract void setBridgeConnectionCallback(BridgeConnectionInternalCallback callback);

    /** The bridge this connection was added to, or null. */
    public abstract Bridge getBridge();

    /** Raw requests of a path below the bridge's API root; null when the connection is not there. */
    public abstract ZubHTTPRequest doGet(String path, RequestCallback callback);

    public abstract ZubHTTPRequest doPost(String path, String body, RequestCallback callback);

    public abstract ZubHTTPRequest doPut(String path, String body, RequestCallback callback);

    public abstract ZubHTTPRequest doDelete(String path, RequestCallback callback);
}
