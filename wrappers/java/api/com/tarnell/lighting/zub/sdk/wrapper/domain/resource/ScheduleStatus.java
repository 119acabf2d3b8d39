package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** Whether a schedule or timer runs. */
public enum ScheduleStatus {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** No status. */
    NONE(0),
    /** It runs at its time. */
    ENABLED(1),
    /** It does not run. */
    DISABLED(2),
    /** It failed and was disabled by the bridge. */
    ERRORS(3);

    private final int value;

    ScheduleStatus(int value) {
        this.value = value;
    }

    /**
     * The library's number of this status.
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
    public static ScheduleStatus fromValue(int value) {
        for (ScheduleStatus candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
