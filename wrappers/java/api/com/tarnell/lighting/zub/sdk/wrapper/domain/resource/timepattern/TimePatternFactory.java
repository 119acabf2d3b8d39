package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** Reads time patterns from their text. */
public final class TimePatternFactory {
    static {
        NativeLibrary.load();
    }

    private TimePatternFactory() {
    }

    /**
     * The pattern of a text.
     *
     * @param text a bridge time pattern, such as "W124/T07:30:00"
     * @return the pattern, or null when the text is not a time pattern (or is null)
     */
    public static TimePattern fromString(String text) {
        return text == null ? null : fromStringNative(NativeTools.StringToBytes(text));
    }

    private static native TimePattern fromStringNative(byte[] text);
}
