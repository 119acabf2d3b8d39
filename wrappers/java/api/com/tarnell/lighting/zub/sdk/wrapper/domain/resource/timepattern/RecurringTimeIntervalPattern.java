package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** From a time of day to another on some days of the week, such as "W3/T08:00:00/T10:00:00". */
public class RecurringTimeIntervalPattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final TimePatternTime endTime;
    private final int recurringDays;

    /**
     * A recurring interval.
     *
     * @param startTime the start
     * @param endTime the end
     * @param recurringDays a bit mask of weekdays: Monday 64, Tuesday 32, Wednesday 16, Thursday 8, Friday 4,
     * Saturday 2, Sunday 1 (124 Monday to Friday, 3 the weekend, 127 every day)
     */
    public RecurringTimeIntervalPattern(TimePatternTime startTime, TimePatternTime endTime, int recurringDays) {
        this.startTime = startTime;
        this.endTime = endTime;
        this.recurringDays = recurringDays;
    }

    /**
     * The start.
     *
     * @return the time
     */
    public TimePatternTime getStartTime() {
        return startTime;
    }

    /**
     * The end.
     *
     * @return the time
     */
    public TimePatternTime getEndTime() {
        return endTime;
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
     * @return 6
     */
    @Override
    public int getTypeAsInt() {
        return 6;
    }
}
