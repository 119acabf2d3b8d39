package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The resource link. */
public class ResourceLink extends BridgeResource {
}
