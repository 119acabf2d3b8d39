package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of this kind of sensor. */
public class LightLevelSensorConfiguration extends SensorConfiguration {
    private Integer thresholdDark;
    private Integer thresholdOffset;

    public LightLevelSensorConfiguration() {
    }

    @Override
    public int getTypeAsInt() {
        return 239;
    }

    public Integer getThresholdDark() {
        return thresholdDark;
    }

    public void setThresholdDark(Integer thresholdDark) {
        this.thresholdDark = thresholdDark;
    }

    public Integer getThresholdOffset() {
        return thresholdOffset;
    }

    public void setThresholdOffset(Integer thresholdOffset) {
        this.thresholdOffset = thresholdOffset;
    }
}
