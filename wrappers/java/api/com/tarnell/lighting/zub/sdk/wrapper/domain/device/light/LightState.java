package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

/** The light state. */
public class LightState {
}
