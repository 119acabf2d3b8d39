package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

/** The bridge rule capabilities. */
public class BridgeRuleCapabilities extends BridgeResourceCapabilities {
}
