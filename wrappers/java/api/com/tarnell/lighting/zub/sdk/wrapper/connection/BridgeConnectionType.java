package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** A kind of connection to a bridge. */
public enum BridgeConnectionType {
    /** Not known. */
    UNKNOWN(-1),
    /** No connection. */
    NONE(0),
    /** The local network. */
    LOCAL(1),
    /** The cloud portal. */
    REMOTE(2),
    /** Local, else remote. */
    LOCAL_REMOTE(3),
    /** Remote, else local. */
    REMOTE_LOCAL(4);

    private final int value;

    BridgeConnectionType(int value) {
        this.value = value;
    }

    /**
     * The library's number of this type.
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
    public static BridgeConnectionType fromValue(int value) {
        for (BridgeConnectionType candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
