package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The presence sensor state. */
public class PresenceSensorState extends SensorState {
}
