package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** Where the software update of a bridge and its devices stands. */
public enum SystemSoftwareUpdateState {
    /** The bridge does not know. */
    UNKNOWN(0),
    /** Everything is up to date. */
    NO_UPDATES(1),
    /** Updates are being downloaded or sent to devices. */
    TRANSFERRING(2),
    /** At least one device is ready to install an update. */
    ANY_READY_TO_INSTALL(3),
    /** Every device with an update is ready to install it. */
    ALL_READY_TO_INSTALL(4),
    /** Updates are being installed. */
    INSTALLING(5),
    /** Not reported. */
    UNSET(-1);

    private final int value;

    SystemSoftwareUpdateState(int value) {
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
    public static SystemSoftwareUpdateState fromValue(int value) {
        for (SystemSoftwareUpdateState candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNSET;
    }
}
