package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A time of day on some days of the week, delayed randomly, such as "W124/T07:30:00A00:15:00". */
public class RecurringRandomizedTimePattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final int recurringDays;
    private final TimePatternTime randomElement;

    /**
     * A recurring randomized time.
     *
     * @param startTime the time of day
     * @param recurringDays a bit mask of weekdays: Monday 64, Tuesday 32, Wednesday 16, Thursday 8, Friday 4,
     * Saturday 2, Sunday 1 (124 Monday to Friday, 3 the weekend, 127 every day)
     * @param randomElement the longest delay
     */
    public RecurringRandomizedTimePattern(TimePatternTime startTime, int recurringDays, TimePatternTime randomElement) {
        this.startTime = startTime;
        this.recurringDays = recurringDays;
        this.randomElement = randomElement;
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
     * The longest random delay.
     *
     * @return the duration
     */
    public TimePatternTime getRandomElement() {
        return randomElement;
    }

    /**
     * The kind's number.
     *
     * @return 4
     */
    @Override
    public int getTypeAsInt() {
        return 4;
    }
}
