package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The schedule status, as numbered by the native library. */
public enum ScheduleStatus {
    UNKNOWN(-1),
    NONE(0),
    ENABLED(1),
    DISABLED(2),
    ERRORS(3);

    private final int value;

    ScheduleStatus(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static ScheduleStatus fromValue(int value) {
        for (ScheduleStatus candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
