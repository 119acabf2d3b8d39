package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state this kind of sensor reports. */
public class TemperatureSensorState extends SensorState {
    private Integer temperature;

    public TemperatureSensorState() {
    }

    @Override
    public int getTypeAsInt() {
        return 236;
    }

    public Integer getTemperature() {
        return temperature;
    }

    public void setTemperature(Integer temperature) {
        this.temperature = temperature;
    }
}
