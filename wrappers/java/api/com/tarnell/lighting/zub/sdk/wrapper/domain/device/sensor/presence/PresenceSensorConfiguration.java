package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The presence sensor configuration. */
public class PresenceSensorConfiguration extends SensorConfiguration {
}
