package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A sensor of this kind. */
public class OpenCloseSensor extends Sensor {
    public OpenCloseSensor(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getTypeAsInt() {
        return 231;
    }
}
