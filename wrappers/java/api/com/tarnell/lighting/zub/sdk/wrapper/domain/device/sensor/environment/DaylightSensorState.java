package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state a daylight sensor reports; members the bridge did not report are null. */
public class DaylightSensorState extends SensorState {
    private Boolean daylight;

    /** A state with nothing reported. */
    public DaylightSensorState() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 238
     */
    @Override
    public int getTypeAsInt() {
        return 238;
    }

    /**
     * Whether it is day.
     *
     * @return the flag, or null
     */
    public Boolean isDaylight() {
        return daylight;
    }

    /**
     * Sets whether it is day.
     *
     * @param daylight the flag
     */
    public void setDaylight(Boolean daylight) {
        this.daylight = daylight;
        edited();
    }
}
