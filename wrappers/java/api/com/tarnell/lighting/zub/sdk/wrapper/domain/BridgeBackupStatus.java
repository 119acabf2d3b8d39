package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The status of the bridge's backup, as numbered by the native library. */
public enum BridgeBackupStatus {
    UNKNOWN(-1),
    NONE(0),
    IDLE(1),
    START_MIGRATION(2),
    FILEREADY_DISABLED(3),
    PREPARE_RESTORE(4),
    RESTORING(5);

    private final int value;

    BridgeBackupStatus(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static BridgeBackupStatus fromValue(int value) {
        for (BridgeBackupStatus candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
