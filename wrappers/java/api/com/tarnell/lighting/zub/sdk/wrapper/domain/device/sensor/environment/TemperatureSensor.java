package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** The temperature sensor. */
public class TemperatureSensor extends Sensor {
}
