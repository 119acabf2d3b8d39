package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.rule;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;

/** The rule. */
public class Rule extends BridgeResource {
}
