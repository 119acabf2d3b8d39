package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The humidity sensor configuration. */
public class HumiditySensorConfiguration extends SensorConfiguration {
}
