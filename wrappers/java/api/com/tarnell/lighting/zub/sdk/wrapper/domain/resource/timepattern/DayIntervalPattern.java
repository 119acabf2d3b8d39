package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A span between two days of the year, on the given weekdays. */
public class DayIntervalPattern extends TimePatternImpl {
    private final TimePatternDay startDay;
    private final TimePatternDay endDay;
    private final int recurringDays;

    public DayIntervalPattern(TimePatternDay startDay, TimePatternDay endDay, int recurringDays) {
        this.startDay = startDay;
        this.endDay = endDay;
        this.recurringDays = recurringDays;
    }

    public TimePatternDay getStartDay() {
        return startDay;
    }

    public TimePatternDay getEndDay() {
        return endDay;
    }

    public int getRecurringDays() {
        return recurringDays;
    }

    @Override
    public int getTypeAsInt() {
        return 7;
    }
}
