package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The recurring timer pattern. */
public class RecurringTimerPattern extends TimePatternImpl {
}
