package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of a generic flag sensor; members the bridge did not report are null. */
public class GenericFlagSensorConfiguration extends SensorConfiguration {
    /** A configuration with every member null. */
    public GenericFlagSensorConfiguration() {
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
}
