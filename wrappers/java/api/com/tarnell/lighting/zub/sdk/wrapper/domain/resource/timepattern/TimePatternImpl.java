package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;

/** The base of the twelve pattern kinds; the text form comes from the native library. */
public abstract class TimePatternImpl implements TimePattern {
    static {
        NativeLibrary.load();
    }

    /**
     * The kind's number: 0 absolute, 1 truncated, 2 randomized, 3 recurring, 4 recurring randomized, 5 time
     * interval, 6 recurring time interval, 7 day interval, 8 timer, 9 randomized timer, 10 recurring timer, 11
     * recurring randomized timer.
     *
     * @return 0 to 11
     */
    public abstract int getTypeAsInt();

    /**
     * The pattern's text as the bridge reads it, such as "W124/T07:30:00".
     *
     * @return the text; null when the pattern cannot be converted
     */
    @Override
    public native String toString();
}
