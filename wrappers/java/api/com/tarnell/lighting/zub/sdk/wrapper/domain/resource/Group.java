package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The group. */
public class Group extends BridgeResource {
}
