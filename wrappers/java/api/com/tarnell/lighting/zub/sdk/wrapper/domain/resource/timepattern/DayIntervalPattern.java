package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The day interval pattern. */
public class DayIntervalPattern extends TimePatternImpl {
}
