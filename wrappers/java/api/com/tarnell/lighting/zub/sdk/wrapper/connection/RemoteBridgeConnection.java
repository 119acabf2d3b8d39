package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The remote bridge connection. */
public class RemoteBridgeConnection extends BridgeConnection {
}
