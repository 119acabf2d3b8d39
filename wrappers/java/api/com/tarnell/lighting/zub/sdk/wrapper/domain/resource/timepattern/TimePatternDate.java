package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A date and a time of day. */
public class TimePatternDate {
    private final int year;
    private final int month;
    private final int day;
    private final int hour;
    private final int minute;
    private final int seconds;

    public TimePatternDate(int year, int month, int day, int hour, int minute, int seconds) {
        this.year = year;
        this.month = month;
        this.day = day;
        this.hour = hour;
        this.minute = minute;
        this.seconds = seconds;
    }

    public int getYear() {
        return year;
    }

    public int getMonth() {
        return month;
    }

    public int getDay() {
        return day;
    }

    public int getHour() {
        return hour;
    }

    public int getMinute() {
        return minute;
    }

    public int getSeconds() {
        return seconds;
    }
}
