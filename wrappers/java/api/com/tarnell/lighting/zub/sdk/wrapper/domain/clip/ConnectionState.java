package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** Whether a bridge reaches an internet service. */
public enum ConnectionState {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** Not reached. */
    DISCONNECTED(0),
    /** Reached. */
    CONNECTED(1);

    private final int value;

    ConnectionState(int value) {
        this.value = value;
    }

    /**
     * The library's number of this state.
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
    public static ConnectionState fromValue(int value) {
        for (ConnectionState candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
