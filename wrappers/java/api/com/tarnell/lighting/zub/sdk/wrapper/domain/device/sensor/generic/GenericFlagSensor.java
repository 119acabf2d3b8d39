package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A generic flag sensor: a software sensor holding one true-or-false flag, which applications and rules set. */
public class GenericFlagSensor extends Sensor {
    /**
     * A generic flag sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public GenericFlagSensor(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of device.
     *
     * @return 232
     */
    @Override
    public int getTypeAsInt() {
        return 232;
    }
}
