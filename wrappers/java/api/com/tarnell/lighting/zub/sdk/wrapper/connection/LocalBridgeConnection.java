package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;

/** The connection to a bridge on the local network. */
public class LocalBridgeConnection extends NativeBridgeConnection {
    /** Made by the library for a bridge session. */
    public LocalBridgeConnection(long sessionKey) {
        super(sessionKey);
    }

    /** A connection to add to a bridge. */
    public LocalBridgeConnection(LocalBridgeConnectionOptions options) {
        super(options);
    }

    @Override
    public native boolean isAuthenticated();

    @Override
    public native boolean isConnected();

    @Override
    public native void disconnect();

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

    @Override
    native int getStateNative();

    @Override
    native int connectNative();

    @Override
    native void setConnectionOptionsNative();

    @Override
    native void getConnectionOptionsNative();

    @Override
    native void syncNative();
}
