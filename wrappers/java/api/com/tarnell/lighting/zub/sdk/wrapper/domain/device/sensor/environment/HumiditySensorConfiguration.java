package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of this kind of sensor. */
public class HumiditySensorConfiguration extends SensorConfiguration {
    public HumiditySensorConfiguration() {
    }

    @Override
    public int getTypeAsInt() {
        return 237;
    }
}
