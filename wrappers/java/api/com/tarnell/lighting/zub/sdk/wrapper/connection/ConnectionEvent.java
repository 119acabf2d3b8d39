package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The connection event, as numbered by the native library. */
public enum ConnectionEvent {
    UNKNOWN(-1);

    private final int value;

    ConnectionEvent(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static ConnectionEvent fromValue(int value) {
        for (ConnectionEvent candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
