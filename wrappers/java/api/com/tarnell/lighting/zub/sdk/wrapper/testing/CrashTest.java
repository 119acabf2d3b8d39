package com.tarnell.lighting.zub.sdk.wrapper.testing;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;

/** Crashes the process in various ways, to try the crash reporter. Every call but the two exceptions ends the process. */
public final class CrashTest {
    static {
        NativeLibrary.load();
    }

    private CrashTest() {
    }

    /** Aborts the process from the library's core. */
    public static native void invokeSigAbrtOnCore();

    /** Stops the process with an invalid-instruction trap in the library's core. */
    public static native void invokeSigSegVOnCore();

    /** Aborts the process from the binding. */
    public static native void invokeSigAbrtOnWrapper();

    /** Stops the process with an invalid-instruction trap in the binding. */
    public static native void invokeSigSegVOnWrapper();

    /** Throws a RuntimeException from native code. */
    public static native void invokeDirectJavaExceptionOnWrapper();

    /** Native code calls causeNullPointerException, whose exception reaches the caller. */
    public static native void invokeIndirectJavaExceptionOnWrapper();

    /** Raises a NullPointerException; called from native code. */
    public static void causeNullPointerException() {
        Object missing = null;
        missing.hashCode();
    }
}
