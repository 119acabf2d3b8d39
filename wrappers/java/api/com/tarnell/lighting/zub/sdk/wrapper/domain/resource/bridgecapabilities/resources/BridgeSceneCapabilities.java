package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

/** The bridge scene capabilities. */
public class BridgeSceneCapabilities extends BridgeResourceCapabilities {
}
