package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The light level sensor state. */
public class LightLevelSensorState extends SensorState {
}
