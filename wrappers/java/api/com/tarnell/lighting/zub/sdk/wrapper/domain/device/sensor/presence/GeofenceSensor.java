package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A sensor of this kind. */
public class GeofenceSensor extends Sensor {
    public GeofenceSensor(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getTypeAsInt() {
        return 235;
    }
}
