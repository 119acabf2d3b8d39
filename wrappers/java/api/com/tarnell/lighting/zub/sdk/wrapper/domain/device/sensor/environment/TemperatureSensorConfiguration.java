package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The temperature sensor configuration. */
public class TemperatureSensorConfiguration extends SensorConfiguration {
}
