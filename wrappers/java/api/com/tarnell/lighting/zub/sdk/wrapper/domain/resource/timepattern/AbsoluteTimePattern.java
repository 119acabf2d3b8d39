package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A moment: a date and a time of day, such as "2026-12-15T07:30:00". */
public class AbsoluteTimePattern extends TimePatternImpl {
    private final TimePatternDate startDate;

    /**
     * A moment.
     *
     * @param startDate the date and time
     */
    public AbsoluteTimePattern(TimePatternDate startDate) {
        this.startDate = startDate;
    }

    /**
     * The date and time.
     *
     * @return the date and time
     */
    public TimePatternDate getStartDate() {
        return startDate;
    }

    /**
     * The kind's number.
     *
     * @return 0
     */
    @Override
    public int getTypeAsInt() {
        return 0;
    }
}
