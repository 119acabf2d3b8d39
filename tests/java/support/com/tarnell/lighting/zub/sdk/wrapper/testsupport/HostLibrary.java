package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

/** Loads a library on behalf of native code, so that it belongs to the application class loader. */
public final class HostLibrary {
    private HostLibrary() {
    }

    public static void load(String path) {
        System.load(path);
    }
}
