package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state a geofence sensor reports; members the bridge did not report are null. */
public class GeofenceSensorState extends SensorState {
    private Boolean presence;

    /** A state with nothing reported. */
    public GeofenceSensorState() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 235
     */
    @Override
    public int getTypeAsInt() {
        return 235;
    }

    /**
     * Whether the device is at home.
     *
     * @return the flag, or null
     */
    public Boolean isPresence() {
        return presence;
    }

    /**
     * Sets whether the device is at home.
     *
     * @param presence the flag
     */
    public void setPresence(Boolean presence) {
        this.presence = presence;
        edited();
    }
}
