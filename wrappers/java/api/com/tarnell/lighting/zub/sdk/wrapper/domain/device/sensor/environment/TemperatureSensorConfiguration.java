package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of this kind of sensor. */
public class TemperatureSensorConfiguration extends SensorConfiguration {
    public TemperatureSensorConfiguration() {
    }

    @Override
    public int getTypeAsInt() {
        return 236;
    }
}
