package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A temperature sensor: a temperature sensor. */
public class TemperatureSensor extends Sensor {
    /**
     * A temperature sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public TemperatureSensor(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of device.
     *
     * @return 236
     */
    @Override
    public int getTypeAsInt() {
        return 236;
    }
}
