package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The recurring randomized time pattern. */
public class RecurringRandomizedTimePattern extends TimePatternImpl {
}
