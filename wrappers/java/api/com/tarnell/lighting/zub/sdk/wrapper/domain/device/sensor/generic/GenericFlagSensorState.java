package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The generic flag sensor state. */
public class GenericFlagSensorState extends SensorState {
}
