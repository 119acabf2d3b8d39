package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The bridge state updated event, as numbered by the native library. */
public enum BridgeStateUpdatedEvent {
    UNKNOWN(-1);

    private final int value;

    BridgeStateUpdatedEvent(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static BridgeStateUpdatedEvent fromValue(int value) {
        for (BridgeStateUpdatedEvent candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
