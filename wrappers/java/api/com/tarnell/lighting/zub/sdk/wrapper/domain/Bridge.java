package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge contract. */
public interface Bridge {
}
