package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** A bridge's connection to the cloud portal. */
public enum PortalConnectionState {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** No state. */
    NONE(0),
    /** Not connected. */
    DISCONNECTED(1),
    /** Connecting. */
    CONNECTING(2),
    /** Connected. */
    CONNECTED(3);

    private final int value;

    PortalConnectionState(int value) {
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
    public static PortalConnectionState fromValue(int value) {
        for (PortalConnectionState candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
