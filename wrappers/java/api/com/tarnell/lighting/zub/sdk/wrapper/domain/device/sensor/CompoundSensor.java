package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;

/** The compound sensor. */
public class CompoundSensor extends Device {
}
