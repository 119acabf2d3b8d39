package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The local bridge connection. */
public class LocalBridgeConnection extends BridgeConnection {
}
