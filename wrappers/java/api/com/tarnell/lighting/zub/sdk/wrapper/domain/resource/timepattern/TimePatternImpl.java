package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The time pattern impl. */
public abstract class TimePatternImpl implements TimePattern {
}
