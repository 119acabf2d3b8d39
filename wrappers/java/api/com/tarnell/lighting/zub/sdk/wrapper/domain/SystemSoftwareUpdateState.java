package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The system software update state, as numbered by the native library. */
public enum SystemSoftwareUpdateState {
    UNKNOWN(0),
    NO_UPDATES(1),
    TRANSFERRING(2),
    ANY_READY_TO_INSTALL(3),
    ALL_READY_TO_INSTALL(4),
    INSTALLING(5),
    UNSET(-1);

    private final int value;

    SystemSoftwareUpdateState(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNSET for -1 and for any number not listed. */
    public static SystemSoftwareUpdateState fromValue(int value) {
        for (SystemSoftwareUpdateState candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNSET;
    }
}
