package com.tarnell.lighting.zub.sdk.wrapper;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;

/**
 * The in-process crash reporter: dumps go to a folder the application names, and callbackInstance, when set,
 * is told of each one. Without a callback a crash dump raises a RuntimeException on the notifying thread.
 */
public final class CrashReporter {
    /**
     * Told of each crash dump; read when a dump has been written. Null: a crash dump raises a RuntimeException on
     * the notifying thread instead.
     */
    public static volatile CrashReporterCallback callbackInstance;

    static {
        NativeLibrary.load();
    }

    private CrashReporter() {
    }

    /**
     * Installs the crash reporter for dumps in a folder, replacing an earlier one (this build keeps the folder and
     * the callback and installs no crash handler of its own).
     *
     * @param context ignored
     * @param dumpPath the folder for dumps, which must be writable
     */
    public static void init(Object context, String dumpPath) {
        initNative(context, dumpPath);
    }

    /** Removes the crash handler. */
    public static native void deinit();

    /**
     * The path of the latest dump an earlier run recorded.
     *
     * @return the path; "" when none is known; null before {@link #init}
     */
    public static native String getLatestDumpFilePath();

    private static native void initNative(Object context, String dumpPath);
}
