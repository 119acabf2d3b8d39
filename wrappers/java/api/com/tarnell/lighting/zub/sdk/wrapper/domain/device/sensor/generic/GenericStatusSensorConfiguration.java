package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of a generic status sensor; members the bridge did not report are null. */
public class GenericStatusSensorConfiguration extends SensorConfiguration {
    /** A configuration with every member null. */
    public GenericStatusSensorConfiguration() {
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
}
