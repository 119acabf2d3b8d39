package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A daily span between two times of day. */
public class TimeIntervalPattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final TimePatternTime endTime;

    public TimeIntervalPattern(TimePatternTime startTime, TimePatternTime endTime) {
        this.startTime = startTime;
        this.endTime = endTime;
    }

    public TimePatternTime getStartTime() {
        return startTime;
    }

    public TimePatternTime getEndTime() {
        return endTime;
    }

    @Override
    public int getTypeAsInt() {
        return 5;
    }
}
