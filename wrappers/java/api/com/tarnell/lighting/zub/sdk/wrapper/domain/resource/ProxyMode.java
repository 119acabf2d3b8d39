package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The proxy mode of a group's stream, as numbered by the native library. */
public enum ProxyMode {
    UNKNOWN(-1),
    NONE(0),
    AUTO(1),
    MANUAL(2);

    private final int value;

    ProxyMode(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static ProxyMode fromValue(int value) {
        for (ProxyMode candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
