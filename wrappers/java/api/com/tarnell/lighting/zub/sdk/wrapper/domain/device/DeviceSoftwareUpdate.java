package com.tarnell.lighting.zub.sdk.wrapper.domain.device;

import java.util.Date;

/** The software-update record of a device: when it last installed an update and where an update stands. */
public class DeviceSoftwareUpdate {
    private Date lastInstall;
    private DeviceSoftwareUpdateState updateState;

    public DeviceSoftwareUpdate() {
    }

    /** Null when the device never reported an installation. */
    public Date getLastInstall() {
        return lastInstall == null ? null : new Date(lastInstall.getTime());
    }

    /** Null when the device reported no state. */
    public DeviceSoftwareUpdateState getUpdateState() {
        return updateState;
    }
}
