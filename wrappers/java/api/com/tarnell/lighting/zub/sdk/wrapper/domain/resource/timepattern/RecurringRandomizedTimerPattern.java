package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The recurring randomized timer pattern. */
public class RecurringRandomizedTimerPattern extends TimePatternImpl {
}
