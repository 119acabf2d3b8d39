package com.tarnell.lighting.zub.sdk.wrapper.utilities;

/**
 * Loads the native library once; every class with native methods calls {@link #load} first. The system
 * property zubsdk.library names the file to load; unset, the library is searched on java.library.path; set
 * to the empty string, nothing is loaded, for a host that loads the library itself.
 */
public final class NativeLibrary {
    /** The system property naming the library file. */
    public static final String PATH_PROPERTY = "zubsdk.library";

    static {
        String path = System.getProperty(PATH_PROPERTY);
        if (path == null) {
            System.loadLibrary("zubsdk");
        } else if (!path.isEmpty()) {
            System.load(path);
        }
    }

    private NativeLibrary() {
    }

    /** Returns once the library is loaded; the first call loads it. */
    public static void load() {
        // The static initialiser does the work.
    }
}
