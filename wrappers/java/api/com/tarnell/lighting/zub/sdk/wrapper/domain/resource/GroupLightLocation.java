package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** Where one light of a group stands; a coordinate is null when the bridge reported none. */
public class GroupLightLocation {
    private byte[] lightIdentifier;
    private Double x;
    private Double y;
    private Double z;

    public GroupLightLocation() {
    }

    public GroupLightLocation(String lightIdentifier, Double x, Double y, Double z) {
        this.lightIdentifier = NativeTools.StringToBytes(lightIdentifier);
        this.x = x;
        this.y = y;
        this.z = z;
    }

    public String getLightIdentifier() {
        return NativeTools.BytesToString(lightIdentifier);
    }

    public Double getX() {
        return x;
    }

    public Double getY() {
        return y;
    }

    public Double getZ() {
        return z;
    }
}
