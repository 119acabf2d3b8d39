package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The randomized timer pattern. */
public class RandomizedTimerPattern extends TimePatternImpl {
}
