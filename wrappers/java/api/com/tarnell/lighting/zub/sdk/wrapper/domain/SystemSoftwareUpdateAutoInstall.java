package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern.TruncatedTimePattern;

/** Whether and when a bridge installs its updates by itself; members not reported are null. */
public class SystemSoftwareUpdateAutoInstall extends ModelObject {
    private Boolean isOn;
    private Boolean isSupported;
    private TruncatedTimePattern updateTime;

    /** A setting with every member null. */
    public SystemSoftwareUpdateAutoInstall() {
    }

    /**
     * Whether the bridge installs updates by itself.
     *
     * @return the flag, or null
     */
    public Boolean getIsOn() {
        return isOn;
    }

    /**
     * Turns the automatic install on or off.
     *
     * @param isOn true for on
     */
    public void setIsOn(Boolean isOn) {
        this.isOn = isOn;
        edited();
    }

    /**
     * Whether the bridge supports the automatic install.
     *
     * @return the flag, or null
     */
    public Boolean getIsSupported() {
        return isSupported;
    }

    /**
     * The time of day at which updates are installed.
     *
     * @return the time, or null
     */
    public TruncatedTimePattern getUpdateTime() {
        return updateTime;
    }

    /**
     * Sets the time of day at which updates are installed.
     *
     * @param updateTime a time of day ("T03:00:00")
     */
    public void setUpdateTime(TruncatedTimePattern updateTime) {
        this.updateTime = updateTime;
        edited();
    }
}
