package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state this kind of sensor reports. */
public class DaylightSensorState extends SensorState {
    private Boolean daylight;

    public DaylightSensorState() {
    }

    @Override
    public int getTypeAsInt() {
        return 238;
    }

    public Boolean isDaylight() {
        return daylight;
    }

    public void setDaylight(Boolean daylight) {
        this.daylight = daylight;
    }
}
