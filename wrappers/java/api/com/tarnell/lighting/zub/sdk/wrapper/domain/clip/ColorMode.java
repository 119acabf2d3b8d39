package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** The color mode, as numbered by the native library. */
public enum ColorMode {
    UNKNOWN(-1),
    HUE_SATURATION(1),
    XY(2),
    COLOR_TEMPERATURE(3);

    private final int value;

    ColorMode(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static ColorMode fromValue(int value) {
        for (ColorMode candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
