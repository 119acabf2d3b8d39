package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;

/** The sensor. */
public class Sensor extends Device {
}
