package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The error code of the bridge's backup, as numbered by the native library. */
public enum BridgeBackupErrorCode {
    UNKNOWN(-1),
    NONE(0),
    EXPORT_FAILED(1),
    IMPORT_FAILED(2);

    private final int value;

    BridgeBackupErrorCode(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static BridgeBackupErrorCode fromValue(int value) {
        for (BridgeBackupErrorCode candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
