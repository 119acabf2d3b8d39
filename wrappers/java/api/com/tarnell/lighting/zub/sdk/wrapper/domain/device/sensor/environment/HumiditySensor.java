package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A humidity sensor: a relative humidity sensor. */
public class HumiditySensor extends Sensor {
    /**
     * A humidity sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public HumiditySensor(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of device.
     *
     * @return 237
     */
    @Override
    public int getTypeAsInt() {
        return 237;
    }
}
