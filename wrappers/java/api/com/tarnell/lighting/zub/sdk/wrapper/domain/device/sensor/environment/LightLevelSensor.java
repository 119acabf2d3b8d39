package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A light level sensor: a light level sensor. */
public class LightLevelSensor extends Sensor {
    /**
     * A light level sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public LightLevelSensor(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of device.
     *
     * @return 239
     */
    @Override
    public int getTypeAsInt() {
        return 239;
    }
}
