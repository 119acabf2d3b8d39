package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge impl. */
public class BridgeImpl implements Bridge {
}
