package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge state. */
public class BridgeState {
}
