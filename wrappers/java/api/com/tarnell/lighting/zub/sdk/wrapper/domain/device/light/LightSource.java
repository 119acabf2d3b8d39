package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

/** The light source. */
public class LightSource extends LightPoint {
}
