package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

/** The light source. */
public class LightSource extends LightPoint {
    @Override
    public int getTypeAsInt() {
        return 252;
    }

    @Override
    public boolean isOfType(int type) {
        return type == 202 || super.isOfType(type);
    }
}
