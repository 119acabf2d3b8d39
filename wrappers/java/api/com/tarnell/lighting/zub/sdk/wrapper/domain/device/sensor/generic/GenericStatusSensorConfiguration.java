package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of this kind of sensor. */
public class GenericStatusSensorConfiguration extends SensorConfiguration {
    public GenericStatusSensorConfiguration() {
    }

    @Override
    public int getTypeAsInt() {
        return 233;
    }
}
