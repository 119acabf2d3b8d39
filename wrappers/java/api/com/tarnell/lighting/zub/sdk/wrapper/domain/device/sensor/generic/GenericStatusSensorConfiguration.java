package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The generic status sensor configuration. */
public class GenericStatusSensorConfiguration extends SensorConfiguration {
}
