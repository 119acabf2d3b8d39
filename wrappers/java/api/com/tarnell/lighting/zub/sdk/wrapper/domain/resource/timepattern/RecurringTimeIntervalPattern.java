package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A span between two times of day on the given weekdays. */
public class RecurringTimeIntervalPattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final TimePatternTime endTime;
    private final int recurringDays;

    public RecurringTimeIntervalPattern(TimePatternTime startTime, TimePatternTime endTime, int recurringDays) {
        this.startTime = startTime;
        this.endTime = endTime;
        this.recurringDays = recurringDays;
    }

    public TimePatternTime getStartTime() {
        return startTime;
    }

    public TimePatternTime getEndTime() {
        return endTime;
    }

    public int getRecurringDays() {
        return recurringDays;
    }

    @Override
    public int getTypeAsInt() {
        return 6;
    }
}
