package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** Where one light of a group stands; a coordinate is null when the bridge reported none. */
public class GroupLightLocation {
    private byte[] lightIdentifier;
    private Double x;
    private Double y;
    private Double z;

    /** A location with every member null. */
    public GroupLightLocation() {
    }

    /**
     * A light's location in the entertainment area.
     *
     * @param lightIdentifier the light's identifier, such as "1"
     * @param x left (-1) to right (1)
     * @param y front (-1, the screen) to back (1)
     * @param z floor (-1) to ceiling (1)
     */
    public GroupLightLocation(String lightIdentifier, Double x, Double y, Double z) {
        this.lightIdentifier = NativeTools.StringToBytes(lightIdentifier);
        this.x = x;
        this.y = y;
        this.z = z;
    }

    /**
     * The light's identifier.
     *
     * @return the identifier, or null
     */
    public String getLightIdentifier() {
        return NativeTools.BytesToString(lightIdentifier);
    }

    /**
     * Left (-1) to right (1).
     *
     * @return the coordinate, or null
     */
    public Double getX() {
        return x;
    }

    /**
     * Front (-1, the screen) to back (1).
     *
     * @return the coordinate, or null
     */
    public Double getY() {
        return y;
    }

    /**
     * Floor (-1) to ceiling (1).
     *
     * @return the coordinate, or null
     */
    public Double getZ() {
        return z;
    }
}
