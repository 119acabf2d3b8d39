package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** The portal connection state, as numbered by the native library. */
public enum PortalConnectionState {
    UNKNOWN(-1),
    NONE(0),
    DISCONNECTED(1),
    CONNECTING(2),
    CONNECTED(3);

    private final int value;

    PortalConnectionState(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static PortalConnectionState fromValue(int value) {
        for (PortalConnectionState candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
