package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The daylight sensor configuration. */
public class DaylightSensorConfiguration extends SensorConfiguration {
}
