package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The lights part of the catalogue: the colour gamuts and the light-model records, in catalogue order. */
public class LightsKnowledgeBase {
    private final Gamut[] gamuts;
    private final LightInfo[] lights;

    /**
     * The lights part, as the library makes it.
     *
     * @param gamuts the gamuts
     * @param lights the light-model records
     */
    public LightsKnowledgeBase(Gamut[] gamuts, LightInfo[] lights) {
        this.gamuts = gamuts == null ? new Gamut[0] : gamuts.clone();
        this.lights = lights == null ? new LightInfo[0] : lights.clone();
    }

    /**
     * The colour gamuts, in catalogue order.
     *
     * @return a new list
     */
    public List<Gamut> getGamuts() {
        return Collections.unmodifiableList(Arrays.asList(gamuts));
    }

    /**
     * The light-model records, in catalogue order.
     *
     * @return a new list
     */
    public List<LightInfo> getLights() {
        return Collections.unmodifiableList(Arrays.asList(lights));
    }
}
