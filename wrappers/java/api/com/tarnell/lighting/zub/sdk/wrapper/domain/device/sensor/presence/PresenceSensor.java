package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A presence sensor: a motion (presence) sensor. */
public class PresenceSensor extends Sensor {
    /**
     * A presence sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public PresenceSensor(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of device.
     *
     * @return 234
     */
    @Override
    public int getTypeAsInt() {
        return 234;
    }
}
