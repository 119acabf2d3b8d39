package com.tarnell.lighting.zub.sdk.wrapper.utilities;

/** Loads the native library once; every class with native methods calls {@link #load} first. */
public final class NativeLibrary {
    /** A system property naming the library file to load instead of searching java.library.path. */
    public static final String PATH_PROPERTY = "zubsdk.library";

    static {
        String path = System.getProperty(PATH_PROPERTY);
        if (path != null && !path.isEmpty()) {
            System.load(path);
        } else {
            System.loadLibrary("zubsdk");
        }
    }

    private NativeLibrary() {
    }

    /** Returns once the library is loaded; the first call loads it. */
    public static void load() {
        // The static initialiser does the work.
    }
}
