package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state a generic status sensor reports; members the bridge did not report are null. */
public class GenericStatusSensorState extends SensorState {
    private Integer status;

    /** A state with nothing reported. */
    public GenericStatusSensorState() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 233
     */
    @Override
    public int getTypeAsInt() {
        return 233;
    }

    /**
     * The status number.
     *
     * @return the number, or null
     */
    public Integer getStatus() {
        return status;
    }

    /**
     * Sets the status number.
     *
     * @param status the number
     */
    public void setStatus(Integer status) {
        this.status = status;
        edited();
    }
}
