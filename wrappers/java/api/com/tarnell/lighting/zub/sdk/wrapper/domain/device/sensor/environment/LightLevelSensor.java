package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** The light level sensor. */
public class LightLevelSensor extends Sensor {
}
