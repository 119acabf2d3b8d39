package com.tarnell.lighting.zub.sdk.wrapper.utilities;

/**
 * Loads the native library once; every class with native methods calls {@link #load} first. The system
 * property zubsdk.library names the file to load; unset, the library is searched on java.library.path; set
 * to the empty string, nothing is loaded, for a host that loads the library itself.
 */
public final class NativeLibrary {
    /** The system property naming the library file. */
    public static final String PATH_PROPERTY = "zubsdk.library";

    /** The library's name, as {@link System#loadLibrary} takes it. */
    private static final String LIBRARY_NAME = "zubsdk";

    static {
        String path = System.getProperty(PATH_PROPERTY);
        if (path == null) {
            try {
                System.loadLibrary(LIBRARY_NAME);
            } catch (UnsatisfiedLinkError e) {
                throw failure("cannot load " + System.mapLibraryName(LIBRARY_NAME) + " from java.library.path ("
                        + System.getProperty("java.library.path") + "); set java.library.path to the directory that"
                        + " holds it, or " + PATH_PROPERTY + " to the file", e);
            }
        } else if (!path.isEmpty()) {
            try {
                System.load(path);
            } catch (UnsatisfiedLinkError e) {
                throw failure("cannot load " + path + " (named by " + PATH_PROPERTY + ", which takes an absolute"
                        + " path to the library file)", e);
            }
        }
    }

    private NativeLibrary() {
    }

    /** The same error, naming what was tried; the original stays as its cause. */
    private static UnsatisfiedLinkError failure(String text, UnsatisfiedLinkError cause) {
        UnsatisfiedLinkError error = new UnsatisfiedLinkError(text + ": " + cause.getMessage());
        error.initCause(cause);
        return error;
    }

    /** Returns once the library is loaded; the first call loads it. */
    public static void load() {
        // The static initialiser does the work.
    }
}
