package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;

/** The multi source luminaire. */
public class MultiSourceLuminaire extends Device {
    @Override
    public int getTypeAsInt() {
        return 251;
    }

    @Override
    public boolean isOfType(int type) {
        return type == 202 || super.isOfType(type);
    }
}
