package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A time of day, or a duration. */
public class TimePatternTime {
    private final int hour;
    private final int minute;
    private final int seconds;

    /**
     * A time of day or a duration.
     *
     * @param hour hours, 0 to 23
     * @param minute minutes, 0 to 59
     * @param seconds seconds, 0 to 59
     */
    public TimePatternTime(int hour, int minute, int seconds) {
        this.hour = hour;
        this.minute = minute;
        this.seconds = seconds;
    }

    /**
     * The hours.
     *
     * @return 0 to 23
     */
    public int getHour() {
        return hour;
    }

    /**
     * The minutes.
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
