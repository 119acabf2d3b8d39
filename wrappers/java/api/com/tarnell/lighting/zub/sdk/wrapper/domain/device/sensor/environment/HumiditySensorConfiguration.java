package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of a humidity sensor; members the bridge did not report are null. */
public class HumiditySensorConfiguration extends SensorConfiguration {
    /** A configuration with every member null. */
    public HumiditySensorConfiguration() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 237
     */
    @Override
    public int getTypeAsInt() {
        return 237;
    }
}
