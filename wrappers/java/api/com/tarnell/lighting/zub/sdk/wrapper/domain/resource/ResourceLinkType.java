package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The resource link type, as numbered by the native library. */
public enum ResourceLinkType {
    UNKNOWN(-1),
    NONE(0),
    LINK(1);

    private final int value;

    ResourceLinkType(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static ResourceLinkType fromValue(int value) {
        for (ResourceLinkType candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
