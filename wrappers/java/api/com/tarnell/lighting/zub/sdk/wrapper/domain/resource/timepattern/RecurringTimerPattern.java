package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A timer that runs a number of times. */
public class RecurringTimerPattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final int recurringTimes;

    public RecurringTimerPattern(TimePatternTime startTime, int recurringTimes) {
        this.startTime = startTime;
        this.recurringTimes = recurringTimes;
    }

    public TimePatternTime getStartTime() {
        return startTime;
    }

    public int getRecurringTimes() {
        return recurringTimes;
    }

    @Override
    public int getTypeAsInt() {
        return 10;
    }
}
