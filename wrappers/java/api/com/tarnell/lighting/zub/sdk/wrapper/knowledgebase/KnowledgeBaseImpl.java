package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;

/**
 * The device catalogue built into the library, as Java objects. The catalogue never changes, so each part is
 * converted once, on its first request, and the same object is answered afterwards. Safe to use from any thread.
 */
public final class KnowledgeBaseImpl {
    static {
        NativeLibrary.load();
    }

    static final int KIND_LIGHTS = 0;
    static final int KIND_IMAGES = 1;
    static final int KIND_MANUFACTURERS = 2;

    private static final Object LOCK = new Object();
    private static final Object[] CONVERTED = new Object[3];

    private KnowledgeBaseImpl() {
    }

    /**
     * The light models and gamuts (the storage location must be set first: the catalogue is a database).
     *
     * @return the part (the same object on every call), or null when it cannot be had
     */
    public static LightsKnowledgeBase getLightsKnowledgeBase() {
        return (LightsKnowledgeBase) getPart(KIND_LIGHTS);
    }

    /**
     * The images.
     *
     * @return the part (the same object on every call), or null when it cannot be had
     */
    public static ImagesKnowledgeBase getImagesKnowledgeBase() {
        return (ImagesKnowledgeBase) getPart(KIND_IMAGES);
    }

    /**
     * The manufacturers.
     *
     * @return the part (the same object on every call), or null when it cannot be had
     */
    public static ManufacturersKnowledgeBase getManufacturersKnowledgeBase() {
        return (ManufacturersKnowledgeBase) getPart(KIND_MANUFACTURERS);
    }

    /** The catalogue part of that kind (the same object on every call), or null when it cannot be had. */
    static Object getPart(int kind) {
        if (kind < 0 || kind >= CONVERTED.length) {
            return getKnowledgeBaseNative(kind);
        }
        synchronized (LOCK) {
            if (CONVERTED[kind] == null) {
                CONVERTED[kind] = getKnowledgeBaseNative(kind);
            }
            return CONVERTED[kind];
        }
    }

    static native Object getKnowledgeBaseNative(int kind);

    /**
     * The version of the catalogue's format.
     *
     * @return the version, or null when the catalogue cannot be had
     */
    public static native String getSchemaVersion();

    /**
     * The version of the catalogue's content.
     *
     * @return the version, or null when the catalogue cannot be had
     */
    public static native String getVersion();
}
