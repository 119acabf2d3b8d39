package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A sensor of this kind. */
public class GenericStatusSensor extends Sensor {
    public GenericStatusSensor(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getTypeAsInt() {
        return 233;
    }
}
