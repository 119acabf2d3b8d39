package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of a switch sensor; members the bridge did not report are null. */
public class SwitchConfiguration extends SensorConfiguration {
    /** A configuration with every member null. */
    public SwitchConfiguration() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 204
     */
    @Override
    public int getTypeAsInt() {
        return 204;
    }
}
