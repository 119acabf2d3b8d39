package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge homekit attributes. */
public class BridgeHomekitAttributes {
}
