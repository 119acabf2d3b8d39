package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** A light's alert: a short flash to find it. */
public enum Alert {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** No alert. */
    NONE(1),
    /** One breathe cycle. */
    SELECT(2),
    /** Breathe cycles for 15 seconds (or until NONE is sent). */
    LSELECT(3);

    private final int value;

    Alert(int value) {
        this.value = value;
    }

    /**
     * The library's number of this alert.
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
    public static Alert fromValue(int value) {
        for (Alert candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
