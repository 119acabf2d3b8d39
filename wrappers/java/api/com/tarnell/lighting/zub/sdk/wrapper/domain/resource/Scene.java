package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The scene. */
public class Scene extends BridgeResource {
}
