package com.tarnell.lighting.zub.sdk.wrapper.domain.device;

import java.util.Date;

/** The software-update record of a device: when it last installed an update and where an update stands. */
public class DeviceSoftwareUpdate {
    private Date lastInstall;
    private DeviceSoftwareUpdateState updateState;

    /** A record with every member null. */
    public DeviceSoftwareUpdate() {
    }

    /**
     * When the device last installed an update.
     *
     * @return the time, or null when the device never reported an installation
     */
    public Date getLastInstall() {
        return lastInstall == null ? null : new Date(lastInstall.getTime());
    }

    /**
     * Where the device's update stands.
     *
     * @return the state, or null when the device reported none
     */
    public DeviceSoftwareUpdateState getUpdateState() {
        return updateState;
    }
}
