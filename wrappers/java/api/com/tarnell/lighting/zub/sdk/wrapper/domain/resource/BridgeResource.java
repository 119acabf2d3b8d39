package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.domain.DomainObject;

/** The bridge resource. */
public abstract class BridgeResource extends DomainObject {
}
