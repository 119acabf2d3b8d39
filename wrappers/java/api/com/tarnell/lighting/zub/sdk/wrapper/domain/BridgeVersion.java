package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge version. */
public class BridgeVersion {
}
