package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The recurring time interval pattern. */
public class RecurringTimeIntervalPattern extends TimePatternImpl {
}
