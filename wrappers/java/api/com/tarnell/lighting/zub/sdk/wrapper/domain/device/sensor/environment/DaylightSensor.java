package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** The daylight sensor. */
public class DaylightSensor extends Sensor {
}
