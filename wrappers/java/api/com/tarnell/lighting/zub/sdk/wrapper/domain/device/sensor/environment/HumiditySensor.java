package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** The humidity sensor. */
public class HumiditySensor extends Sensor {
}
