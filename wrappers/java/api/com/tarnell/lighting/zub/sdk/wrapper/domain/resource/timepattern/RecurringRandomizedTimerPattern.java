package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A countdown run a number of times, each lengthened randomly, such as "R03/PT00:10:00A00:01:00". */
public class RecurringRandomizedTimerPattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final int recurringTimes;
    private final TimePatternTime randomElement;

    /**
     * A recurring randomized countdown.
     *
     * @param startTime the duration
     * @param recurringTimes the count, 1 to 99; 0 for good
     * @param randomElement the longest lengthening
     */
    public RecurringRandomizedTimerPattern(TimePatternTime startTime, int recurringTimes, TimePatternTime randomElement) {
        this.startTime = startTime;
        this.recurringTimes = recurringTimes;
        this.randomElement = randomElement;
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
     * How often it runs.
     *
     * @return the count; 0 for good
     */
    public int getRecurringTimes() {
        return recurringTimes;
    }

    /**
     * The longest random lengthening.
     *
     * @return the duration
     */
    public TimePatternTime getRandomElement() {
        return randomElement;
    }

    /**
     * The kind's number.
     *
     * @return 11
     */
    @Override
    public int getTypeAsInt() {
        return 11;
    }
}
