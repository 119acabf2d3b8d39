package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern.TruncatedTimePattern;

/** Whether and when a bridge installs its updates by itself; members not reported are null. */
public class SystemSoftwareUpdateAutoInstall {
    private Boolean isOn;
    private Boolean isSupported;
    private TruncatedTimePattern updateTime;

    public SystemSoftwareUpdateAutoInstall() {
    }

    public Boolean getIsOn() {
        return isOn;
    }

    public void setIsOn(Boolean isOn) {
        this.isOn = isOn;
    }

    public Boolean getIsSupported() {
        return isSupported;
    }

    public TruncatedTimePattern getUpdateTime() {
        return updateTime;
    }

    public void setUpdateTime(TruncatedTimePattern updateTime) {
        this.updateTime = updateTime;
    }
}
