package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;

/** The bridge capabilities. */
public class BridgeCapabilities extends BridgeResource {
}
