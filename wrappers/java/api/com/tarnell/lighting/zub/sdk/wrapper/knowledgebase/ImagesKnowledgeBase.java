package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The images part of the catalogue, in catalogue order. */
public class ImagesKnowledgeBase {
    private final Image[] images;

    /**
     * The images part, as the library makes it.
     *
     * @param images the images
     */
    public ImagesKnowledgeBase(Image[] images) {
        this.images = images == null ? new Image[0] : images.clone();
    }

    /**
     * The images, in catalogue order.
     *
     * @return a new list
     */
    public List<Image> getImages() {
        return Collections.unmodifiableList(Arrays.asList(images));
    }
}
