package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A daylight sensor: a software sensor that tells day from night by the sun's position at the bridge's location. */
public class DaylightSensor extends Sensor {
    /**
     * A daylight sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public DaylightSensor(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of device.
     *
     * @return 238
     */
    @Override
    public int getTypeAsInt() {
        return 238;
    }
}
