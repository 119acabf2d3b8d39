package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The humidity sensor state. */
public class HumiditySensorState extends SensorState {
}
