package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The found devices internal callback. */
public abstract class FoundDevicesInternalCallback {
}
