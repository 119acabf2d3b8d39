package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;

/** The base of the twelve pattern kinds; the text form comes from the native library. */
public abstract class TimePatternImpl implements TimePattern {
    static {
        NativeLibrary.load();
    }

    /** The kind's number, 0 to 11. */
    public abstract int getTypeAsInt();

    /** The pattern's text as the bridge reads it; null when the pattern cannot be converted. */
    @Override
    public native String toString();
}
