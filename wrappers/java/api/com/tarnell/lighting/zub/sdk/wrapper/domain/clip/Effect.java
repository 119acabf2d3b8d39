package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** The effect, as numbered by the native library. */
public enum Effect {
    UNKNOWN(-1),
    NONE(0),
    COLOR_LOOP(1);

    private final int value;

    Effect(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static Effect fromValue(int value) {
        for (Effect candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
