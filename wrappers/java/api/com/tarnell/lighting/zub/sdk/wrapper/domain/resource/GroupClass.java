package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The group class, as numbered by the native library. */
public enum GroupClass {
    UNKNOWN(-1);

    private final int value;

    GroupClass(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static GroupClass fromValue(int value) {
        for (GroupClass candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
