package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A time of day, every day. */
public class TruncatedTimePattern extends TimePatternImpl {
    private final TimePatternTime startTime;

    public TruncatedTimePattern(TimePatternTime startTime) {
        this.startTime = startTime;
    }

    public TimePatternTime getStartTime() {
        return startTime;
    }

    @Override
    public int getTypeAsInt() {
        return 1;
    }
}
