package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The state of a bridge's backup; members the bridge did not report are null. */
public class BridgeBackup extends ModelObject {
    private BridgeBackupStatus status;
    private BridgeBackupErrorCode errorCode;

    /** A backup state with every member null. */
    public BridgeBackup() {
    }

    /**
     * Where the bridge's backup stands.
     *
     * @return the status, or null
     */
    public BridgeBackupStatus getStatus() {
        return status;
    }

    /**
     * Sets the status to send, which starts a step of a backup or restore.
     *
     * @param status the status
     */
    public void setStatus(BridgeBackupStatus status) {
        this.status = status;
        edited();
    }

    /**
     * The error of the last backup or restore.
     *
     * @return the error code, or null
     */
    public BridgeBackupErrorCode getErrorCode() {
        return errorCode;
    }

    void setStatusFromInt(int value) {
        this.status = BridgeBackupStatus.fromValue(value);
    }

    void setErrorCodeFromInt(int value) {
        this.errorCode = BridgeBackupErrorCode.fromValue(value);
    }

    /**
     * The status's number.
     *
     * @return the number, -1 when there is no status
     */
    public int getStatusValue() {
        return status == null ? -1 : status.getValue();
    }
}
