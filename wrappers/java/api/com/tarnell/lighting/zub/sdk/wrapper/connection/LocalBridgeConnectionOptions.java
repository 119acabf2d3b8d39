package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The local bridge connection options. */
public class LocalBridgeConnectionOptions extends BridgeConnectionOptions {
}
