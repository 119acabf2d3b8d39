package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** The generic status sensor. */
public class GenericStatusSensor extends Sensor {
}
