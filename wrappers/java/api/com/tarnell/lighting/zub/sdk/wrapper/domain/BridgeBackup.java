package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The state of a bridge's backup; members the bridge did not report are null. */
public class BridgeBackup {
    private BridgeBackupStatus status;
    private BridgeBackupErrorCode errorCode;

    public BridgeBackup() {
    }

    public BridgeBackupStatus getStatus() {
        return status;
    }

    public void setStatus(BridgeBackupStatus status) {
        this.status = status;
    }

    public BridgeBackupErrorCode getErrorCode() {
        return errorCode;
    }

    void setStatusFromInt(int value) {
        this.status = BridgeBackupStatus.fromValue(value);
    }

    void setErrorCodeFromInt(int value) {
        this.errorCode = BridgeBackupErrorCode.fromValue(value);
    }

    /** The status's number; -1 when there is none. */
    public int getStatusValue() {
        return status == null ? -1 : status.getValue();
    }
}
