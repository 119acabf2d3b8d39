package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of a light level sensor; members the bridge did not report are null. */
public class LightLevelSensorConfiguration extends SensorConfiguration {
    private Integer thresholdDark;
    private Integer thresholdOffset;

    /** A configuration with every member null. */
    public LightLevelSensorConfiguration() {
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
     * The light level below which it counts as dark.
     *
     * @return the level (as {@link LightLevelSensorState#getLightLevel}), or null
     */
    public Integer getThresholdDark() {
        return thresholdDark;
    }

    /**
     * Sets the dark threshold.
     *
     * @param thresholdDark the level, 0 to 65535
     */
    public void setThresholdDark(Integer thresholdDark) {
        this.thresholdDark = thresholdDark;
        edited();
    }

    /**
     * How far above the dark threshold it counts as daylight.
     *
     * @return the offset, or null
     */
    public Integer getThresholdOffset() {
        return thresholdOffset;
    }

    /**
     * Sets the daylight offset.
     *
     * @param thresholdOffset the offset, 1 to 65534
     */
    public void setThresholdOffset(Integer thresholdOffset) {
        this.thresholdOffset = thresholdOffset;
        edited();
    }
}
