package com.tarnell.lighting.zub.sdk.wrapper.connection;

/**
 * What the local and the remote connection share: the calls that only pass on to the connection's natives.
 * Each subclass declares those natives itself, since the library binds them per class.
 */
abstract class NativeBridgeConnection extends BridgeConnection {
    NativeBridgeConnection(long sessionKey) {
        super(sessionKey);
    }

    NativeBridgeConnection(BridgeConnectionOptions options) {
        super(0);
        bridgeConnectionOptions = options;
    }

    @Override
    public int getState() {
        return getStateNative();
    }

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

    abstract int getStateNative();

    abstract int connectNative();

    abstract void setConnectionOptionsNative();

    abstract void getConnectionOptionsNative();

    abstract void syncNative();
}
