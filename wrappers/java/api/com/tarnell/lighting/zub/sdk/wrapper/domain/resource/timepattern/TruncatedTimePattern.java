package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A time of day, every day, such as "T07:30:00". */
public class TruncatedTimePattern extends TimePatternImpl {
    private final TimePatternTime startTime;

    /**
     * A time of day.
     *
     * @param startTime the time of day
     */
    public TruncatedTimePattern(TimePatternTime startTime) {
        this.startTime = startTime;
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
     * The kind's number.
     *
     * @return 1
     */
    @Override
    public int getTypeAsInt() {
        return 1;
    }
}
