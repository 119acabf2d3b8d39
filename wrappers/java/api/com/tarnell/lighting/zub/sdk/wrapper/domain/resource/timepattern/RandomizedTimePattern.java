package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A moment with a random delay of up to the random element. */
public class RandomizedTimePattern extends TimePatternImpl {
    private final TimePatternDate startDate;
    private final TimePatternTime randomElement;

    public RandomizedTimePattern(TimePatternDate startDate, TimePatternTime randomElement) {
        this.startDate = startDate;
        this.randomElement = randomElement;
    }

    public TimePatternDate getStartDate() {
        return startDate;
    }

    public TimePatternTime getRandomElement() {
        return randomElement;
    }

    @Override
    public int getTypeAsInt() {
        return 2;
    }
}
