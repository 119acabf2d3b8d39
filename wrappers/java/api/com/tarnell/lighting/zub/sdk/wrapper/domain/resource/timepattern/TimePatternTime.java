package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A time of day, or a duration. */
public class TimePatternTime {
    private final int hour;
    private final int minute;
    private final int seconds;

    public TimePatternTime(int hour, int minute, int seconds) {
        this.hour = hour;
        this.minute = minute;
        this.seconds = seconds;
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
