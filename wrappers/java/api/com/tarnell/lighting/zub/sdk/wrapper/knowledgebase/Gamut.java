package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The colours a light model can show: its named corners in catalogue order (none for a model without colour). */
public class Gamut {
    private final byte[] identifier;
    private final GamutColor[] colorPoints;

    public Gamut(byte[] identifier, GamutColor[] colorPoints) {
        this.identifier = identifier;
        this.colorPoints = colorPoints == null ? new GamutColor[0] : colorPoints.clone();
    }

    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    public List<GamutColor> getColorPoints() {
        return Collections.unmodifiableList(Arrays.asList(colorPoints));
    }
}
