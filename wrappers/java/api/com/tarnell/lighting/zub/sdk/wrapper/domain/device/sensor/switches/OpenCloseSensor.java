package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A open-close sensor: a sensor of an open or closed door or window. */
public class OpenCloseSensor extends Sensor {
    /**
     * A open-close sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public OpenCloseSensor(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of device.
     *
     * @return 231
     */
    @Override
    public int getTypeAsInt() {
        return 231;
    }
}
