package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** The clip action. */
public class ClipAction {
}
