package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The light level sensor configuration. */
public class LightLevelSensorConfiguration extends SensorConfiguration {
}
