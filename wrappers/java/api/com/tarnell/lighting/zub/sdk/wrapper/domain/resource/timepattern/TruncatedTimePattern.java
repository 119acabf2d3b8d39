package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The truncated time pattern. */
public class TruncatedTimePattern extends TimePatternImpl {
}
