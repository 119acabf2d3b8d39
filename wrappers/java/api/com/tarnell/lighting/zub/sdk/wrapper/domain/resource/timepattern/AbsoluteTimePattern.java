package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The absolute time pattern. */
public class AbsoluteTimePattern extends TimePatternImpl {
}
