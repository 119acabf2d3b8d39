package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** How the proxy of an entertainment group's stream is chosen. */
public enum ProxyMode {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** No proxy mode. */
    NONE(0),
    /** The bridge chooses the proxy node. */
    AUTO(1),
    /** The proxy node is set by the application. */
    MANUAL(2);

    private final int value;

    ProxyMode(int value) {
        this.value = value;
    }

    /**
     * The library's number of this mode.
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
    public static ProxyMode fromValue(int value) {
        for (ProxyMode candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
