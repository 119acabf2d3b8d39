package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

/** The bridge resource capabilities. */
public class BridgeResourceCapabilities {
}
