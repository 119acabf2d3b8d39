package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of a open-close sensor; members the bridge did not report are null. */
public class OpenCloseSensorConfiguration extends SensorConfiguration {
    /** A configuration with every member null. */
    public OpenCloseSensorConfiguration() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 231
     */
    @Override
    public int getTypeAsInt() {
        return 231;
    }
}
