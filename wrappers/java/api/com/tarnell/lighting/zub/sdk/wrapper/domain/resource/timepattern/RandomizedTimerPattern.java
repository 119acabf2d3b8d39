package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/** A countdown lengthened randomly, such as "PT00:10:00A00:01:00". */
public class RandomizedTimerPattern extends TimePatternImpl {
    private final TimePatternTime startTime;
    private final TimePatternTime randomElement;

    /**
     * A randomized countdown.
     *
     * @param startTime the duration
     * @param randomElement the longest lengthening
     */
    public RandomizedTimerPattern(TimePatternTime startTime, TimePatternTime randomElement) {
        this.startTime = startTime;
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
     * @return 9
     */
    @Override
    public int getTypeAsInt() {
        return 9;
    }
}
