package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge time configuration. */
public class BridgeTimeConfiguration {
}
