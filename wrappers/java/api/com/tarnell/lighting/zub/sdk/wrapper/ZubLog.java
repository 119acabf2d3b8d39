package com.tarnell.lighting.zub.sdk.wrapper;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The library's log: where it writes, and writing lines of the application into it. */
public final class ZubLog {
    /** Severities of {@link #log}; any other value logs at debug level. */
    public static final int ERROR = 1;
    public static final int WARNING = 2;
    public static final int DEBUG = 3;
    public static final int INFO = 4;

    static {
        NativeLibrary.load();
    }

    private ZubLog() {
    }

    /** Writes "tag - message" to the library's log under the wrapper component. */
    public static void log(int level, String tag, String message) {
        logNative(level, NativeTools.StringToBytes(tag), NativeTools.StringToBytes(message));
    }

    public static void setConsoleLog(int level, int componentMask) {
        setConsoleLogNative(level, componentMask);
    }

    public static void setFileLog(int level, int componentMask) {
        setFileLogNative(level, componentMask);
    }

    private static native void setConsoleLogNative(int level, int componentMask);

    private static native void setFileLogNative(int level, int componentMask);

    private static native void logNative(int level, byte[] tag, byte[] message);
}
