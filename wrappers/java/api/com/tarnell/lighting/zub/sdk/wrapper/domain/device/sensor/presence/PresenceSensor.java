package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A sensor of this kind. */
public class PresenceSensor extends Sensor {
    public PresenceSensor(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getTypeAsInt() {
        return 234;
    }
}
