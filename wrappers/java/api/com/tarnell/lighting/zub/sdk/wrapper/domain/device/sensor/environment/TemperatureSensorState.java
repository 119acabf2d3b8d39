package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state a temperature sensor reports; members the bridge did not report are null. */
public class TemperatureSensorState extends SensorState {
    private Integer temperature;

    /** A state with nothing reported. */
    public TemperatureSensorState() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 236
     */
    @Override
    public int getTypeAsInt() {
        return 236;
    }

    /**
     * The temperature.
     *
     * @return hundredths of a degree Celsius, or null
     */
    public Integer getTemperature() {
        return temperature;
    }

    /**
     * Sets the temperature.
     *
     * @param temperature hundredths of a degree Celsius
     */
    public void setTemperature(Integer temperature) {
        this.temperature = temperature;
        edited();
    }
}
