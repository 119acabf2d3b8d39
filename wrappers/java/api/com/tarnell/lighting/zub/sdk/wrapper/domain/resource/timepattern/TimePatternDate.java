package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A date and a time of day. */
public class TimePatternDate {
    private final int year;
    private final int month;
    private final int day;
    private final int hour;
    private final int minute;
    private final int seconds;

    /**
     * A date and time.
     *
     * @param year the year, such as 2026
     * @param month 1 to 12
     * @param day 1 to 31
     * @param hour 0 to 23
     * @param minute 0 to 59
     * @param seconds 0 to 59
     */
    public TimePatternDate(int year, int month, int day, int hour, int minute, int seconds) {
        this.year = year;
        this.month = month;
        this.day = day;
        this.hour = hour;
        this.minute = minute;
        this.seconds = seconds;
    }

    /**
     * The year.
     *
     * @return the year
     */
    public int getYear() {
        return year;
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

    /**
     * The hour.
     *
     * @return 0 to 23
     */
    public int getHour() {
        return hour;
    }

    /**
     * The minute.
     *
     * @return 0 to 59
     */
    public int getMinute() {
        return minute;
    }

    /**
     * The seconds.
     *
     * @return 0 to 59
     */
    public int getSeconds() {
        return seconds;
    }
}
