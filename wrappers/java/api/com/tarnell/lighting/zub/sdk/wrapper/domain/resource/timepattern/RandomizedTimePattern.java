package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A moment delayed randomly by up to a duration, such as "2026-12-15T07:30:00A00:15:00". */
public class RandomizedTimePattern extends TimePatternImpl {
    private final TimePatternDate startDate;
    private final TimePatternTime randomElement;

    /**
     * A randomized moment.
     *
     * @param startDate the date and time
     * @param randomElement the longest delay
     */
    public RandomizedTimePattern(TimePatternDate startDate, TimePatternTime randomElement) {
        this.startDate = startDate;
        this.randomElement = randomElement;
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
     * The longest random delay.
     *
     * @return the duration
     */
    public TimePatternTime getRandomElement() {
        return randomElement;
    }

    /**
     * The kind's number.
     *
     * @return 2
     */
    @Override
    public int getTypeAsInt() {
        return 2;
    }
}
