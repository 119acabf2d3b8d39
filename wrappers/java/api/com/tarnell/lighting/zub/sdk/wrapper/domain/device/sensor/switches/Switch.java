package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A switch: a switch with buttons; its state holds the last button event. */
public class Switch extends Sensor {
    /**
     * A switch sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public Switch(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of device.
     *
     * @return 204
     */
    @Override
    public int getTypeAsInt() {
        return 204;
    }
}
