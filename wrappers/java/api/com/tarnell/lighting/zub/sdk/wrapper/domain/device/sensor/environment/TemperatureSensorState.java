package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The temperature sensor state. */
public class TemperatureSensorState extends SensorState {
}
