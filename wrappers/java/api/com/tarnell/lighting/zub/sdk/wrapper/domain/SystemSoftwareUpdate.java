package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.DeviceSoftwareUpdate;
import java.util.Date;

/** The software-update part of a bridge's configuration; members the bridge did not report are null. */
public class SystemSoftwareUpdate {
    private DeviceSoftwareUpdate bridgeSoftwareUpdate;
    private SystemSoftwareUpdateState updateState;
    private SystemSoftwareUpdateAutoInstall autoInstall;
    private Boolean checkForUpdate;
    private Boolean install;
    private Date lastChange;
    private SystemSoftwareUpdateVersion version;

    public SystemSoftwareUpdate() {
    }

    public DeviceSoftwareUpdate getBridgeSoftwareUpdate() {
        return bridgeSoftwareUpdate;
    }

    public SystemSoftwareUpdateState getUpdateState() {
        return updateState;
    }

    public SystemSoftwareUpdateAutoInstall getAutoInstall() {
        return autoInstall;
    }

    public void setAutoInstall(SystemSoftwareUpdateAutoInstall autoInstall) {
        this.autoInstall = autoInstall;
    }

    public Boolean getCheckForUpdate() {
        return checkForUpdate;
    }

    public void setCheckForUpdate(Boolean checkForUpdate) {
        this.checkForUpdate = checkForUpdate;
    }

    public Boolean getInstall() {
        return install;
    }

    public void setInstall(Boolean install) {
        this.install = install;
    }

    public Date getLastChange() {
        return lastChange == null ? null : new Date(lastChange.getTime());
    }

    public SystemSoftwareUpdateVersion getVersion() {
        return version;
    }
}
