package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** A geofence sensor: a software sensor that tells whether a device is at home. */
public class GeofenceSensor extends Sensor {
    /**
     * A geofence sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public GeofenceSensor(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of device.
     *
     * @return 235
     */
    @Override
    public int getTypeAsInt() {
        return 235;
    }
}
