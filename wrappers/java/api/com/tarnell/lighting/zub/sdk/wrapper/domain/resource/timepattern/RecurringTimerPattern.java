package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A countdown run a number of times, such as "R03/PT00:10:00" (or for good: "R/PT00:10:00"). */
public class RecurringTimerPattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final int recurringTimes;

    /**
     * A recurring countdown.
     *
     * @param startTime the duration
     * @param recurringTimes the count, 1 to 99; 0 for good
     */
    public RecurringTimerPattern(TimePatternTime startTime, int recurringTimes) {
        this.startTime = startTime;
        this.recurringTimes = recurringTimes;
    }

    /**
     * The duration.
     *
     * @return the duration
     */
    public TimePatternTime getStartTime() {
        return startTime;
    }

    /**
     * How often it runs.
     *
     * @return the count; 0 for good
     */
    public int getRecurringTimes() {
        return recurringTimes;
    }

    /**
     * The kind's number.
     *
     * @return 10
     */
    @Override
    public int getTypeAsInt() {
        return 10;
    }
}
