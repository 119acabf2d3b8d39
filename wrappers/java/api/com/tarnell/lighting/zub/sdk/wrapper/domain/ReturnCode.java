package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The return code, as numbered by the native library. */
public enum ReturnCode {
    UNKNOWN(-1);

    private final int value;

    ReturnCode(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static ReturnCode fromValue(int value) {
        for (ReturnCode candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
