package com.tarnell.lighting.zub.sdk.wrapper.knownbridges;

/** The known bridge. */
public class KnownBridge {
}
