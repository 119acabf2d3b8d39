package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The bridge connection options. */
public abstract class BridgeConnectionOptions {
}
