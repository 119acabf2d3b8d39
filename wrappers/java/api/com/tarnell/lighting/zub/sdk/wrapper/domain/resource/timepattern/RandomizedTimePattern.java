package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The randomized time pattern. */
public class RandomizedTimePattern extends TimePatternImpl {
}
