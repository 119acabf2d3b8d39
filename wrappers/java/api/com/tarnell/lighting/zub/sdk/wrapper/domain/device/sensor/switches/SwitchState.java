package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The switch state. */
public class SwitchState extends SensorState {
}
