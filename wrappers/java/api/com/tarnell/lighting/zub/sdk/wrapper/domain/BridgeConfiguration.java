package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;

/** The bridge configuration. */
public class BridgeConfiguration extends BridgeResource {
}
