package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** The alert, as numbered by the native library. */
public enum Alert {
    UNKNOWN(-1),
    NONE(1),
    SELECT(2),
    LSELECT(3);

    private final int value;

    Alert(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static Alert fromValue(int value) {
        for (Alert candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
