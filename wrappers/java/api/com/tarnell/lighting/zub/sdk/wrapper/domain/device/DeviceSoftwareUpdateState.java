package com.tarnell.lighting.zub.sdk.wrapper.domain.device;

/** Where the software update of one device stands. */
public enum DeviceSoftwareUpdateState {
    /** The device does not know. */
    UNKNOWN(0),
    /** The device cannot be updated. */
    NOT_UPDATABLE(1),
    /** The device is up to date. */
    NO_UPDATES(2),
    /** An update is being sent to the device. */
    TRANSFERRING(3),
    /** An update is ready to install. */
    READY_TO_INSTALL(4),
    /** An update is being installed. */
    INSTALLING(5),
    /** The battery is too low to install. */
    BATTERY_LOW(6),
    /** The device refused the update. */
    IMAGE_REJECTED(7),
    /** The update failed. */
    ERROR(8),
    /** Not reported. */
    UNSET(-1);

    private final int value;

    DeviceSoftwareUpdateState(int value) {
        this.value = value;
    }

    /**
     * The library's number of this state.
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
     * @return its constant; UNSET for -1 and for any number not listed
     */
    public static DeviceSoftwareUpdateState fromValue(int value) {
        for (DeviceSoftwareUpdateState candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNSET;
    }
}
