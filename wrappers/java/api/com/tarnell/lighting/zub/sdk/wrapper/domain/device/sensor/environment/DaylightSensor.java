package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A sensor of this kind. */
public class DaylightSensor extends Sensor {
    public DaylightSensor(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getTypeAsInt() {
        return 238;
    }
}
