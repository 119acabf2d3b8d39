package com.tarnell.lighting.zub.sdk.wrapper.domain.device;

/** The device software update state, as numbered by the native library. */
public enum DeviceSoftwareUpdateState {
    UNKNOWN(0),
    NOT_UPDATABLE(1),
    NO_UPDATES(2),
    TRANSFERRING(3),
    READY_TO_INSTALL(4),
    INSTALLING(5),
    BATTERY_LOW(6),
    IMAGE_REJECTED(7),
    ERROR(8),
    UNSET(-1);

    private final int value;

    DeviceSoftwareUpdateState(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNSET for -1 and for any number not listed. */
    public static DeviceSoftwareUpdateState fromValue(int value) {
        for (DeviceSoftwareUpdateState candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNSET;
    }
}
