package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The manufacturers part of the catalogue, in catalogue order. */
public class ManufacturersKnowledgeBase {
    private final Manufacturer[] manufacturers;

    /**
     * The manufacturers part, as the library makes it.
     *
     * @param manufacturers the makers
     */
    public ManufacturersKnowledgeBase(Manufacturer[] manufacturers) {
        this.manufacturers = manufacturers == null ? new Manufacturer[0] : manufacturers.clone();
    }

    /**
     * The makers, in catalogue order.
     *
     * @return a new list
     */
    public List<Manufacturer> getManufacturers() {
        return Collections.unmodifiableList(Arrays.asList(manufacturers));
    }
}
