package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor;

/** The sensor configuration. */
public class SensorConfiguration {
}
