package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** Which colour attributes a light shows its colour by; the bridge reports it, it is never sent. */
public enum ColorMode {
    /** Not reported (a light without colour), or a value the library does not know. */
    UNKNOWN(-1),
    /** Hue and saturation. */
    HUE_SATURATION(1),
    /** The xy chromaticity. */
    XY(2),
    /** The colour temperature (ct). */
    COLOR_TEMPERATURE(3);

    private final int value;

    ColorMode(int value) {
        this.value = value;
    }

    /**
     * The library's number of this colour mode.
     *
     * @return the number
     */
    public int getValue() {
        return value;
    }

    /**
     * The constant of a library number.
     *
     * @param value the number
     * @return its constant; UNKNOWN for -1 and for any number not listed
     */
    public static ColorMode fromValue(int value) {
        for (ColorMode candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
