package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** The clip condition attribute. */
public class ClipConditionAttribute {
}
