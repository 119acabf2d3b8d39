package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The switch configuration. */
public class SwitchConfiguration extends SensorConfiguration {
}
