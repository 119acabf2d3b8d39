package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A day of the year. */
public class TimePatternDay {
    private final int month;
    private final int day;

    public TimePatternDay(int month, int day) {
        this.month = month;
        this.day = day;
    }

    public int getMonth() {
        return month;
    }

    public int getDay() {
        return day;
    }
}
