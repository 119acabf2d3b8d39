package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** The days of some weekdays from one day of the year to another, such as "W127/12-01-03-15". */
public class DayIntervalPattern extends TimePatternImpl {
    private final TimePatternDay startDay;
    private final TimePatternDay endDay;
    private final int recurringDays;

    /**
     * A day interval.
     *
     * @param startDay the first day
     * @param endDay the last day
     * @param recurringDays a bit mask of weekdays: Monday 64, Tuesday 32, Wednesday 16, Thursday 8, Friday 4,
     * Saturday 2, Sunday 1 (124 Monday to Friday, 3 the weekend, 127 every day)
     */
    public DayIntervalPattern(TimePatternDay startDay, TimePatternDay endDay, int recurringDays) {
        this.startDay = startDay;
        this.endDay = endDay;
        this.recurringDays = recurringDays;
    }

    /**
     * The first day.
     *
     * @return the day
     */
    public TimePatternDay getStartDay() {
        return startDay;
    }

    /**
     * The last day.
     *
     * @return the day
     */
    public TimePatternDay getEndDay() {
        return endDay;
    }

    /**
     * The days.
     *
     * @return a bit mask of weekdays: Monday 64, Tuesday 32, Wednesday 16, Thursday 8, Friday 4, Saturday 2, Sunday 1
     * (124 Monday to Friday, 3 the weekend, 127 every day)
     */
    public int getRecurringDays() {
        return recurringDays;
    }

    /**
     * The kind's number.
     *
     * @return 7
     */
    @Override
    public int getTypeAsInt() {
        return 7;
    }
}
