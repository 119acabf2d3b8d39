package com.tarnell.lighting.zub.sdk.wrapper.utilities;

/** A colour in the colour spaces the native library converts between. */
public class ZubColor {
    /** The key of the native colour this object stands for; 0 while it has none. */
    private long sessionKey;

    public long getSessionKey() {
        return sessionKey;
    }

    /** Red, green and blue components. */
    public static class RGB {
    }

    /** Hue, saturation and value components. */
    public static class HSV {
    }

    /** Hue, saturation and lightness components. */
    public static class HSL {
    }

    /** CIE xy chromaticity coordinates. */
    public static class XY {
    }
}
