package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state a light level sensor reports; members the bridge did not report are null. */
public class LightLevelSensorState extends SensorState {
    private Boolean daylight;
    private Boolean dark;
    private Integer lightLevel;

    /** A state with nothing reported. */
    public LightLevelSensorState() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 239
     */
    @Override
    public int getTypeAsInt() {
        return 239;
    }

    /**
     * Whether the level is above the daylight threshold.
     *
     * @return the flag, or null
     */
    public Boolean isDaylight() {
        return daylight;
    }

    /**
     * Sets the daylight flag.
     *
     * @param daylight the flag
     */
    public void setDaylight(Boolean daylight) {
        this.daylight = daylight;
        edited();
    }

    /**
     * Whether the level is below the dark threshold.
     *
     * @return the flag, or null
     */
    public Boolean isDark() {
        return dark;
    }

    /**
     * Sets the dark flag.
     *
     * @param dark the flag
     */
    public void setDark(Boolean dark) {
        this.dark = dark;
        edited();
    }

    /**
     * The light level: 10000 times the base-10 logarithm of lux, plus 1.
     *
     * @return 0 to 65535, or null
     */
    public Integer getLightLevel() {
        return lightLevel;
    }

    /**
     * Sets the light level.
     *
     * @param lightLevel 0 to 65535
     */
    public void setLightLevel(Integer lightLevel) {
        this.lightLevel = lightLevel;
        edited();
    }
}
