package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** A light's dynamic effect. */
public enum Effect {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** No effect. */
    NONE(0),
    /** Cycle through all hues at the present brightness and saturation, until NONE is sent. */
    COLOR_LOOP(1);

    private final int value;

    Effect(int value) {
        this.value = value;
    }

    /**
     * The library's number of this effect.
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
    public static Effect fromValue(int value) {
        for (Effect candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
