package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** The presence sensor. */
public class PresenceSensor extends Sensor {
}
