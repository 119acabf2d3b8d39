package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The open close sensor state. */
public class OpenCloseSensorState extends SensorState {
}
