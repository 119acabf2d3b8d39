package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A time of day on some days of the week, such as "W124/T07:30:00". */
public class RecurringTimePattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final int recurringDays;

    /**
     * A recurring time.
     *
     * @param startTime the time of day
     * @param recurringDays a bit mask of weekdays: Monday 64, Tuesday 32, Wednesday 16, Thursday 8, Friday 4,
     * Saturday 2, Sunday 1 (124 Monday to Friday, 3 the weekend, 127 every day)
     */
    public RecurringTimePattern(TimePatternTime startTime, int recurringDays) {
        this.startTime = startTime;
        this.recurringDays = recurringDays;
    }

    /**
     * The time of day.
     *
     * @return the time
     */
    public TimePatternTime getStartTime() {
        return startTime;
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
     * @return 3
     */
    @Override
    public int getTypeAsInt() {
        return 3;
    }
}
