package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state a generic flag sensor reports; members the bridge did not report are null. */
public class GenericFlagSensorState extends SensorState {
    private Boolean flag;

    /** A state with nothing reported. */
    public GenericFlagSensorState() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 232
     */
    @Override
    public int getTypeAsInt() {
        return 232;
    }

    /**
     * The flag.
     *
     * @return the flag, or null
     */
    public Boolean isFlag() {
        return flag;
    }

    /**
     * Sets the flag.
     *
     * @param flag the flag
     */
    public void setFlag(Boolean flag) {
        this.flag = flag;
        edited();
    }
}
