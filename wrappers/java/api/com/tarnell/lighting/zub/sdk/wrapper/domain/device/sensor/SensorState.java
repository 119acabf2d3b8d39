package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor;

/** The sensor state. */
public class SensorState {
}
