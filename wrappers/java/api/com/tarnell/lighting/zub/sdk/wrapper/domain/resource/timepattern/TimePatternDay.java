package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The time pattern day. */
public class TimePatternDay {
}
