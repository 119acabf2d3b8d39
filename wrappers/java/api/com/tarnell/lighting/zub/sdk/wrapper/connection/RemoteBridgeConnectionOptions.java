package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The remote bridge connection options. */
public class RemoteBridgeConnectionOptions extends BridgeConnectionOptions {
}
