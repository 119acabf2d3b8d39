package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A countdown, such as "PT00:10:00": it ends once the duration has passed. */
public class TimerPattern extends TimePatternImpl {
    private final TimePatternTime startTime;

    /**
     * A countdown.
     *
     * @param startTime the duration
     */
    public TimerPattern(TimePatternTime startTime) {
        this.startTime = startTime;
    }

    /**
     * The duration.
     *
     * @return the duration
     */
    public TimePatternTime getStartTime() {
        return startTime;
    }

    /**
     * The kind's number.
     *
     * @return 8
     */
    @Override
    public int getTypeAsInt() {
        return 8;
    }
}
