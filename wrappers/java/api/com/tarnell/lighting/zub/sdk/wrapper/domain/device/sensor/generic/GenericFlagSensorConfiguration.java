package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The generic flag sensor configuration. */
public class GenericFlagSensorConfiguration extends SensorConfiguration {
}
