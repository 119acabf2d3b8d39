package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A time of day on the given weekdays, with a random delay. */
public class RecurringRandomizedTimePattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final int recurringDays;
    private final TimePatternTime randomElement;

    public RecurringRandomizedTimePattern(TimePatternTime startTime, int recurringDays, TimePatternTime randomElement) {
        this.startTime = startTime;
        this.recurringDays = recurringDays;
        this.randomElement = randomElement;
    }

    public TimePatternTime getStartTime() {
        return startTime;
    }

    public int getRecurringDays() {
        return recurringDays;
    }

    public TimePatternTime getRandomElement() {
        return randomElement;
    }

    @Override
    public int getTypeAsInt() {
        return 4;
    }
}
