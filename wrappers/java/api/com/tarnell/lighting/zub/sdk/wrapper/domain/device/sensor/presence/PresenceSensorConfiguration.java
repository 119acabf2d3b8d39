package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of a presence sensor; members the bridge did not report are null. */
public class PresenceSensorConfiguration extends SensorConfiguration {
    private Integer sensitivity;
    private Integer maximumSensitivity;

    /** A configuration with every member null. */
    public PresenceSensorConfiguration() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 234
     */
    @Override
    public int getTypeAsInt() {
        return 234;
    }

    /**
     * How sensitive the motion detection is.
     *
     * @return 0 to the maximum sensitivity, or null
     */
    public Integer getSensitivity() {
        return sensitivity;
    }

    /**
     * Sets the sensitivity.
     *
     * @param sensitivity 0 to {@link #getMaximumSensitivity}
     */
    public void setSensitivity(Integer sensitivity) {
        this.sensitivity = sensitivity;
        edited();
    }

    /**
     * The highest sensitivity the sensor takes.
     *
     * @return the maximum, or null
     */
    public Integer getMaximumSensitivity() {
        return maximumSensitivity;
    }
}
