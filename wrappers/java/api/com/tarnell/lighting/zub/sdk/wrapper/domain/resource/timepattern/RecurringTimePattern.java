package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The recurring time pattern. */
public class RecurringTimePattern extends TimePatternImpl {
}
