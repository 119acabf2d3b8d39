package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A time of day on the days of the week in a bit mask. */
public class RecurringTimePattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final int recurringDays;

    public RecurringTimePattern(TimePatternTime startTime, int recurringDays) {
        this.startTime = startTime;
        this.recurringDays = recurringDays;
    }

    public TimePatternTime getStartTime() {
        return startTime;
    }

    public int getRecurringDays() {
        return recurringDays;
    }

    @Override
    public int getTypeAsInt() {
        return 3;
    }
}
