package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The colours a light model can show: its named corners in catalogue order (none for a model without colour). */
public class Gamut {
    private final byte[] identifier;
    private final GamutColor[] colorPoints;

    /**
     * A gamut, as the library makes them.
     *
     * @param identifier its identifier, as UTF-8 bytes
     * @param colorPoints its corners
     */
    public Gamut(byte[] identifier, GamutColor[] colorPoints) {
        this.identifier = identifier;
        this.colorPoints = colorPoints == null ? new GamutColor[0] : colorPoints.clone();
    }

    /**
     * The gamut's identifier in the catalogue, such as "A", "B" or "C".
     *
     * @return the identifier
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * The gamut's corners, in catalogue order.
     *
     * @return a new list; empty for a model without colour
     */
    public List<GamutColor> getColorPoints() {
        return Collections.unmodifiableList(Arrays.asList(colorPoints));
    }
}
