package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state a humidity sensor reports; members the bridge did not report are null. */
public class HumiditySensorState extends SensorState {
    private Integer humidity;

    /** A state with nothing reported. */
    public HumiditySensorState() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 237
     */
    @Override
    public int getTypeAsInt() {
        return 237;
    }

    /**
     * The relative humidity.
     *
     * @return hundredths of a percent (0 to 10000), or null
     */
    public Integer getHumidity() {
        return humidity;
    }

    /**
     * Sets the relative humidity.
     *
     * @param humidity hundredths of a percent
     */
    public void setHumidity(Integer humidity) {
        this.humidity = humidity;
        edited();
    }
}
