package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state this kind of sensor reports. */
public class GenericStatusSensorState extends SensorState {
    private Integer status;

    public GenericStatusSensorState() {
    }

    @Override
    public int getTypeAsInt() {
        return 233;
    }

    public Integer getStatus() {
        return status;
    }

    public void setStatus(Integer status) {
        this.status = status;
    }
}
