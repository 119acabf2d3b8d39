package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;

/** The light point. */
public class LightPoint extends Device {
    @Override
    public int getTypeAsInt() {
        return 202;
    }
}
