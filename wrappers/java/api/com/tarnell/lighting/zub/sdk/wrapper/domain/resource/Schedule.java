package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The schedule. */
public class Schedule extends BridgeResource {
}
