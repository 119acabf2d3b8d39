package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A day of the year. */
public class TimePatternDay {
    private final int month;
    private final int day;

    /**
     * A day of the year.
     *
     * @param month 1 to 12
     * @param day 1 to 31
     */
    public TimePatternDay(int month, int day) {
        this.month = month;
        this.day = day;
    }

    /**
     * The month.
     *
     * @return 1 to 12
     */
    public int getMonth() {
        return month;
    }

    /**
     * The day of the month.
     *
     * @return 1 to 31
     */
    public int getDay() {
        return day;
    }
}
