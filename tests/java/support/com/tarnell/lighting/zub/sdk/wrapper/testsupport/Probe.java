package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

/** What only native code can read, for Java tests: reference counts, the console log, the storage location. */
public final class Probe {
    static {
        System.load(System.getProperty("zubsdk.probe"));
    }

    private Probe() {
    }

    /** The JNI global references the VM holds, counted as heap roots. */
    public static native int jniGlobalRefCount();

    /** The global references the binding made and has not deleted. */
    public static native long bindingGlobalRefCount();

    /** The weak global references the binding made and has not deleted. */
    public static native long bindingWeakGlobalRefCount();

    /** Sessions registered, and sessions waiting to be destroyed. */
    public static native long registeredSessionCount();

    /** Waits until every session handed to cleanup so far is destroyed. */
    public static native void waitForSessionCleanup();

    /** Console log level (0 off to 4 debug) for all components. */
    public static native void setConsoleLog(int level);

    /** The library's storage location; ":memory:" keeps everything in memory. */
    public static native int setStorageLocation(String location);
}
