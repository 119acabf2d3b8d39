package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** From a time of day to another, every day, such as "T22:00:00/T06:00:00". */
public class TimeIntervalPattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final TimePatternTime endTime;

    /**
     * An interval.
     *
     * @param startTime the start
     * @param endTime the end
     */
    public TimeIntervalPattern(TimePatternTime startTime, TimePatternTime endTime) {
        this.startTime = startTime;
        this.endTime = endTime;
    }

    /**
     * The start.
     *
     * @return the time
     */
    public TimePatternTime getStartTime() {
        return startTime;
    }

    /**
     * The end.
     *
     * @return the time
     */
    public TimePatternTime getEndTime() {
        return endTime;
    }

    /**
     * The kind's number.
     *
     * @return 5
     */
    @Override
    public int getTypeAsInt() {
        return 5;
    }
}
