package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge portal state. */
public class BridgePortalState {
}
