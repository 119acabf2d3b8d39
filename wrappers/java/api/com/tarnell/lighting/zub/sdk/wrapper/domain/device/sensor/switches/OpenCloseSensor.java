package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** The open close sensor. */
public class OpenCloseSensor extends Sensor {
}
