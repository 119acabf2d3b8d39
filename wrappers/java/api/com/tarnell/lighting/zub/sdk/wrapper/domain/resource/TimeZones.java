package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The time zones. */
public class TimeZones extends BridgeResource {
}
