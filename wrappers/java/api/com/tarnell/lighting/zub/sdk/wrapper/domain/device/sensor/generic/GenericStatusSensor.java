package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A generic status sensor: a software sensor holding one number, which applications and rules set. */
public class GenericStatusSensor extends Sensor {
    /**
     * A generic status sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public GenericStatusSensor(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of device.
     *
     * @return 233
     */
    @Override
    public int getTypeAsInt() {
        return 233;
    }
}
