package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;

/** The connection to a bridge on the local network. */
public class LocalBridgeConnection extends NativeBridgeConnection {
    /**
     * A connection object of a bridge session, as the library makes them.
     *
     * @param sessionKey the bridge session's key
     */
    public LocalBridgeConnection(long sessionKey) {
        super(sessionKey);
    }

    /**
     * A connection to add to a bridge ({@code BridgeImpl.addBridgeConnection}).
     *
     * @param options the bridge's address and the application's names
     */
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
