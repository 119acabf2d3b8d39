package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of a temperature sensor; members the bridge did not report are null. */
public class TemperatureSensorConfiguration extends SensorConfiguration {
    /** A configuration with every member null. */
    public TemperatureSensorConfiguration() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 236
     */
    @Override
    public int getTypeAsInt() {
        return 236;
    }
}
