package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge portal configuration. */
public class BridgePortalConfiguration {
}
