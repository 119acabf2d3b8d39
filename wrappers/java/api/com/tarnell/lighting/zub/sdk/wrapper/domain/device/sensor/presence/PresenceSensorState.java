package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state this kind of sensor reports. */
public class PresenceSensorState extends SensorState {
    private Boolean presence;

    public PresenceSensorState() {
    }

    @Override
    public int getTypeAsInt() {
        return 234;
    }

    public Boolean isPresence() {
        return presence;
    }

    public void setPresence(Boolean presence) {
        this.presence = presence;
    }
}
