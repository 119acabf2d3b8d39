package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.DeviceSoftwareUpdate;
import java.util.Date;

/** The software-update part of a bridge's configuration; members the bridge did not report are null. */
public class SystemSoftwareUpdate extends ModelObject {
    private DeviceSoftwareUpdate bridgeSoftwareUpdate;
    private SystemSoftwareUpdateState updateState;
    private SystemSoftwareUpdateAutoInstall autoInstall;
    private Boolean checkForUpdate;
    private Boolean install;
    private Date lastChange;
    private SystemSoftwareUpdateVersion version;

    /** An update state with every member null. */
    public SystemSoftwareUpdate() {
    }

    /**
     * The bridge's own update record.
     *
     * @return the record, or null
     */
    public DeviceSoftwareUpdate getBridgeSoftwareUpdate() {
        return bridgeSoftwareUpdate;
    }

    /**
     * Where the update of the bridge and its devices stands.
     *
     * @return the state, or null
     */
    public SystemSoftwareUpdateState getUpdateState() {
        return updateState;
    }

    /**
     * Whether and when the bridge installs updates by itself.
     *
     * @return the setting, or null
     */
    public SystemSoftwareUpdateAutoInstall getAutoInstall() {
        return handOut(autoInstall);
    }

    /**
     * Sets the automatic install.
     *
     * @param autoInstall the setting
     */
    public void setAutoInstall(SystemSoftwareUpdateAutoInstall autoInstall) {
        this.autoInstall = autoInstall;
        edited();
    }

    /**
     * Whether the bridge is checking for updates now.
     *
     * @return the flag, or null
     */
    public Boolean getCheckForUpdate() {
        return checkForUpdate;
    }

    /**
     * Asks the bridge to check for updates now.
     *
     * @param checkForUpdate true to check
     */
    public void setCheckForUpdate(Boolean checkForUpdate) {
        this.checkForUpdate = checkForUpdate;
        edited();
    }

    /**
     * Whether an install was asked for.
     *
     * @return the flag, or null
     */
    public Boolean getInstall() {
        return install;
    }

    /**
     * Asks the bridge to install the updates it is ready to install.
     *
     * @param install true to install
     */
    public void setInstall(Boolean install) {
        this.install = install;
        edited();
    }

    /**
     * When the update state last changed.
     *
     * @return the time, or null
     */
    public Date getLastChange() {
        return lastChange == null ? null : new Date(lastChange.getTime());
    }

    /**
     * Which generation of the update interface this record came from.
     *
     * @return the version, or null
     */
    public SystemSoftwareUpdateVersion getVersion() {
        return version;
    }
}
