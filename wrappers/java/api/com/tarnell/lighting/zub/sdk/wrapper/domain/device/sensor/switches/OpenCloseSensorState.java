package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state this kind of sensor reports. */
public class OpenCloseSensorState extends SensorState {
    private Boolean open;

    public OpenCloseSensorState() {
    }

    @Override
    public int getTypeAsInt() {
        return 231;
    }

    public Boolean isOpen() {
        return open;
    }

    public void setOpen(Boolean open) {
        this.open = open;
    }
}
