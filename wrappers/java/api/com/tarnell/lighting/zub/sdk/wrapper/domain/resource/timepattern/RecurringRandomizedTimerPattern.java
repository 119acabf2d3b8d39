package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A timer that runs a number of times, with a random delay. */
public class RecurringRandomizedTimerPattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final int recurringTimes;
    private final TimePatternTime randomElement;

    public RecurringRandomizedTimerPattern(TimePatternTime startTime, int recurringTimes, TimePatternTime randomElement) {
        this.startTime = startTime;
        this.recurringTimes = recurringTimes;
        this.randomElement = randomElement;
    }

    public TimePatternTime getStartTime() {
        return startTime;
    }

    public int getRecurringTimes() {
        return recurringTimes;
    }

    public TimePatternTime getRandomElement() {
        return randomElement;
    }

    @Override
    public int getTypeAsInt() {
        return 11;
    }
}
