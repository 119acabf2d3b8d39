package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A moment: a date and a time of day. */
public class AbsoluteTimePattern extends TimePatternImpl {
    private final TimePatternDate startDate;

    public AbsoluteTimePattern(TimePatternDate startDate) {
        this.startDate = startDate;
    }

    public TimePatternDate getStartDate() {
        return startDate;
    }

    @Override
    public int getTypeAsInt() {
        return 0;
    }
}
