package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state this kind of sensor reports. */
public class GenericFlagSensorState extends SensorState {
    private Boolean flag;

    public GenericFlagSensorState() {
    }

    @Override
    public int getTypeAsInt() {
        return 232;
    }

    public Boolean isFlag() {
        return flag;
    }

    public void setFlag(Boolean flag) {
        this.flag = flag;
    }
}
