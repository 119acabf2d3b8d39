package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The bridge connection. */
public abstract class BridgeConnection {
}
