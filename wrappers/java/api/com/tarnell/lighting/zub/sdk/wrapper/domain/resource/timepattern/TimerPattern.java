package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The timer pattern. */
public class TimerPattern extends TimePatternImpl {
}
