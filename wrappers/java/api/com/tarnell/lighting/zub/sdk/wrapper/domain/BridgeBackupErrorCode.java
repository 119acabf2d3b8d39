package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The error of a bridge's last backup or restore. */
public enum BridgeBackupErrorCode {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** No error. */
    NONE(0),
    /** The backup could not be made. */
    EXPORT_FAILED(1),
    /** The restore could not be done. */
    IMPORT_FAILED(2);

    private final int value;

    BridgeBackupErrorCode(int value) {
        this.value = value;
    }

    /**
     * The library's number of this error code.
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
    public static BridgeBackupErrorCode fromValue(int value) {
        for (BridgeBackupErrorCode candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
