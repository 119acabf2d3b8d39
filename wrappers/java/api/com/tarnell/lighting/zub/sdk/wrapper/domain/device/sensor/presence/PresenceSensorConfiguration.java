package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The configuration of this kind of sensor. */
public class PresenceSensorConfiguration extends SensorConfiguration {
    private Integer sensitivity;
    private Integer maximumSensitivity;

    public PresenceSensorConfiguration() {
    }

    @Override
    public int getTypeAsInt() {
        return 234;
    }

    public Integer getSensitivity() {
        return sensitivity;
    }

    public void setSensitivity(Integer sensitivity) {
        this.sensitivity = sensitivity;
    }

    public Integer getMaximumSensitivity() {
        return maximumSensitivity;
    }
}
