package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

/** The bridge sensor capabilities. */
public class BridgeSensorCapabilities extends BridgeResourceCapabilities {
}
