package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A timer with a random delay. */
public class RandomizedTimerPattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final TimePatternTime randomElement;

    public RandomizedTimerPattern(TimePatternTime startTime, TimePatternTime randomElement) {
        this.startTime = startTime;
        this.randomElement = randomElement;
    }

    public TimePatternTime getStartTime() {
        return startTime;
    }

    public TimePatternTime getRandomElement() {
        return randomElement;
    }

    @Override
    public int getTypeAsInt() {
        return 9;
    }
}
