package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The time interval pattern. */
public class TimeIntervalPattern extends TimePatternImpl {
}
