package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The system software update version, as numbered by the native library. */
public enum SystemSoftwareUpdateVersion {
    V1(0),
    V2(1),
    UNSET(-1);

    private final int value;

    SystemSoftwareUpdateVersion(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNSET for -1 and for any number not listed. */
    public static SystemSoftwareUpdateVersion fromValue(int value) {
        for (SystemSoftwareUpdateVersion candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNSET;
    }
}
