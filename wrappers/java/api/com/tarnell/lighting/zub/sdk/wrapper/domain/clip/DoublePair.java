package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** The double pair. */
public class DoublePair {
}
