package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The bridge connection type, as numbered by the native library. */
public enum BridgeConnectionType {
    UNKNOWN(-1),
    NONE(0),
    LOCAL(1),
    REMOTE(2),
    LOCAL_REMOTE(3),
    REMOTE_LOCAL(4);

    private final int value;

    BridgeConnectionType(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static BridgeConnectionType fromValue(int value) {
        for (BridgeConnectionType candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
