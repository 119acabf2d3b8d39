package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The lights part of the catalogue: the colour gamuts and the light-model records, in catalogue order. */
public class LightsKnowledgeBase {
    private final Gamut[] gamuts;
    private final LightInfo[] lights;

    public LightsKnowledgeBase(Gamut[] gamuts, LightInfo[] lights) {
        this.gamuts = gamuts == null ? new Gamut[0] : gamuts.clone();
        this.lights = lights == null ? new LightInfo[0] : lights.clone();
    }

    public List<Gamut> getGamuts() {
        return Collections.unmodifiableList(Arrays.asList(gamuts));
    }

    public List<LightInfo> getLights() {
        return Collections.unmodifiableList(Arrays.asList(lights));
    }
}
