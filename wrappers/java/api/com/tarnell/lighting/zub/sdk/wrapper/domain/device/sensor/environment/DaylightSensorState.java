package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The daylight sensor state. */
public class DaylightSensorState extends SensorState {
}
