package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** Which generation of the software-update interface the bridge reports. */
public enum SystemSoftwareUpdateVersion {
    /** The first generation ("swupdate"). */
    V1(0),
    /** The second generation ("swupdate2"). */
    V2(1),
    /** Not reported. */
    UNSET(-1);

    private final int value;

    SystemSoftwareUpdateVersion(int value) {
        this.value = value;
    }

    /**
     * The library's number of this version.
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
    public static SystemSoftwareUpdateVersion fromValue(int value) {
        for (SystemSoftwareUpdateVersion candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNSET;
    }
}
