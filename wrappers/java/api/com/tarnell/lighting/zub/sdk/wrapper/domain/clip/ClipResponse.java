package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** The clip response. */
public class ClipResponse {
}
