package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state this kind of sensor reports. */
public class LightLevelSensorState extends SensorState {
    private Boolean daylight;
    private Boolean dark;
    private Integer lightLevel;

    public LightLevelSensorState() {
    }

    @Override
    public int getTypeAsInt() {
        return 239;
    }

    public Boolean isDaylight() {
        return daylight;
    }

    public void setDaylight(Boolean daylight) {
        this.daylight = daylight;
    }

    public Boolean isDark() {
        return dark;
    }

    public void setDark(Boolean dark) {
        this.dark = dark;
    }

    public Integer getLightLevel() {
        return lightLevel;
    }

    public void setLightLevel(Integer lightLevel) {
        this.lightLevel = lightLevel;
    }
}
