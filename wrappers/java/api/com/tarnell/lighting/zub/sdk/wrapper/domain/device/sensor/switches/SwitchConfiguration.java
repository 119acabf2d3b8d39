package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of this kind of sensor. */
public class SwitchConfiguration extends SensorConfiguration {
    public SwitchConfiguration() {
    }

    @Override
    public int getTypeAsInt() {
        return 204;
    }
}
