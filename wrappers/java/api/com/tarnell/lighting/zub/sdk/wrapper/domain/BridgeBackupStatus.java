package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** Where a bridge's backup stands. */
public enum BridgeBackupStatus {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** No status. */
    NONE(0),
    /** Nothing under way. */
    IDLE(1),
    /** A backup is being prepared. */
    START_MIGRATION(2),
    /** The backup is ready; the bridge has stopped taking changes until it is fetched. */
    FILEREADY_DISABLED(3),
    /** A restore is being prepared. */
    PREPARE_RESTORE(4),
    /** A restore is under way. */
    RESTORING(5);

    private final int value;

    BridgeBackupStatus(int value) {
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
    public static BridgeBackupStatus fromValue(int value) {
        for (BridgeBackupStatus candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
