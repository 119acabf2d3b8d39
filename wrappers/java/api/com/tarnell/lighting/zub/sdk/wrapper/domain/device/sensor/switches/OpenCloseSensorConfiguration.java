package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The open close sensor configuration. */
public class OpenCloseSensorConfiguration extends SensorConfiguration {
}
