package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** One corner of a light model's colour gamut: the primary it stands for and its CIE xy point. */
public class GamutColor {
    private final byte[] identifier;
    private final double x;
    private final double y;

    /**
     * A corner, as the library makes them.
     *
     * @param identifier the primary it stands for, as UTF-8 bytes
     * @param x its x, 0 to 1
     * @param y its y, 0 to 1
     */
    public GamutColor(byte[] identifier, double x, double y) {
        this.identifier = identifier;
        this.x = x;
        this.y = y;
    }

    /**
     * The primary the corner stands for: "red", "green" or "blue".
     *
     * @return the name
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * The corner's CIE 1931 x.
     *
     * @return 0 to 1
     */
    public double getX() {
        return x;
    }

    /**
     * The corner's CIE 1931 y.
     *
     * @return 0 to 1
     */
    public double getY() {
        return y;
    }
}
