package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A timer that ends after the start time has passed. */
public class TimerPattern extends TimePatternImpl {
    private final TimePatternTime startTime;

    public TimerPattern(TimePatternTime startTime) {
        this.startTime = startTime;
    }

    public TimePatternTime getStartTime() {
        return startTime;
    }

    @Override
    public int getTypeAsInt() {
        return 8;
    }
}
