package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

/** The light configuration. */
public class LightConfiguration {
}
