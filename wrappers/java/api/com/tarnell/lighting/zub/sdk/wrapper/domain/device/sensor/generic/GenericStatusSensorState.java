package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The generic status sensor state. */
public class GenericStatusSensorState extends SensorState {
}
