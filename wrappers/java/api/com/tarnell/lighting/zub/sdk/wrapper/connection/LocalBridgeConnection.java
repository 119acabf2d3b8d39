package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;

/** The connection to a bridge on the local network. */
public class LocalBridgeConnection extends BridgeConnection {
    /** Made by the library for a bridge session. */
    public LocalBridgeConnection(long sessionKey) {
        super(sessionKey);
    }

    /** A connection to add to a bridge. */
    public LocalBridgeConnection(LocalBridgeConnectionOptions options) {
        super(0);
        bridgeConnectionOptions = options;
    }

    @Override
    public int getState() {
        return getStateNative();
    }

    @Override
    public native boolean isAuthenticated();

    @Override
    public native boolean isConnected();

    @Override
    public native void disconnect();

    @Override
    public int connect() {
        return connectNative();
    }

    @Override
    public void applyConnectionOptions() {
        setConnectionOptionsNative();
    }

    @Override
    public void refreshConnectionOptions() {
        getConnectionOptionsNative();
    }

    /** Makes a new heartbeat manager object for this connection. */
    public void sync() {
        syncNative();
    }

    @Override
    public native void setBridgeConnectionCallback(BridgeConnectionInternalCallback callback);

    @Override
    public native Bridge getBridge();

    @Override
    public native ZubHTTPRequest doGet(String path, RequestCallback callback);

    @Override
    public native ZubHTTPRequest doPost(String path, String body, RequestCallback callback);

    @Override
    public native ZubHTTPRequest doPut(String path, String body, RequestCallback callback);

    @Override
    public native ZubHTTPRequest doDelete(String path, RequestCallback callback);

    private native int getStateNative();

    private native int connectNative();

    private native void setConnectionOptionsNative();

    private native void getConnectionOptionsNative();

    private native void syncNative();
}
