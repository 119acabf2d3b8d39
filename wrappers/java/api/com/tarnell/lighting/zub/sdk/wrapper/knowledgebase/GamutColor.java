package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** One corner of a light model's colour gamut: the primary it stands for and its CIE xy point. */
public class GamutColor {
    private final byte[] identifier;
    private final double x;
    private final double y;

    public GamutColor(byte[] identifier, double x, double y) {
        this.identifier = identifier;
        this.x = x;
        this.y = y;
    }

    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    public double getX() {
        return x;
    }

    public double getY() {
        return y;
    }
}
