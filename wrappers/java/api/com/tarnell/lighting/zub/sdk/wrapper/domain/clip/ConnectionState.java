package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** The connection state of an internet service, as numbered by the native library. */
public enum ConnectionState {
    UNKNOWN(-1),
    DISCONNECTED(0),
    CONNECTED(1);

    private final int value;

    ConnectionState(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static ConnectionState fromValue(int value) {
        for (ConnectionState candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
