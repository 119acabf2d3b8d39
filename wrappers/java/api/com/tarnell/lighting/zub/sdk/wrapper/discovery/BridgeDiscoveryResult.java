package com.tarnell.lighting.zub.sdk.wrapper.discovery;

/** The bridge discovery result. */
public class BridgeDiscoveryResult {
}
