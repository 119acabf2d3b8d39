package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The bridge connection internal callback. */
public abstract class BridgeConnectionInternalCallback {
}
