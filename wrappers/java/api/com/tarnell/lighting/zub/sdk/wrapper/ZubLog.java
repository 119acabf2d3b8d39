package com.tarnell.lighting.zub.sdk.wrapper;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * The library's log: its console and file output, and lines of the application written into it. Levels of
 * {@link #setConsoleLog} and {@link #setFileLog}: 0 off, 1 errors, 2 warnings too, 3 information too, 4 debug
 * too. Component masks add up: 1 core, 2 support, 4 network, 8 wrapper (this binding), 16 client, 32 colour, 64
 * test; 127 is every component. Secrets (user names, tokens, the device id) never reach the log.
 */
public final class ZubLog {
    /** A severity of {@link #log}: error. Any value not named here logs at debug level. */
    public static final int ERROR = 1;
    /** A severity of {@link #log}: warning. */
    public static final int WARNING = 2;
    /** A severity of {@link #log}: debug. */
    public static final int DEBUG = 3;
    /** A severity of {@link #log}: information. */
    public static final int INFO = 4;

    static {
        NativeLibrary.load();
    }

    private ZubLog() {
    }

    /**
     * Writes "tag - message" to the library's log under the wrapper component.
     *
     * @param level {@link #ERROR}, {@link #WARNING}, {@link #INFO} or {@link #DEBUG}
     * @param tag what writes, such as the class name
     * @param message the text
     */
    public static void log(int level, String tag, String message) {
        logNative(level, NativeTools.StringToBytes(tag), NativeTools.StringToBytes(message));
    }

    /**
     * The console output (standard output; on by default at level 3 for every component).
     *
     * @param level 0 off to 4 debug
     * @param componentMask the components to write (127 for all)
     */
    public static void setConsoleLog(int level, int componentMask) {
        setConsoleLogNative(level, componentMask);
    }

    /**
     * The file output, in the storage location (off by default; silent until the location is set).
     *
     * @param level 0 off to 4 debug
     * @param componentMask the components to write (127 for all)
     */
    public static void setFileLog(int level, int componentMask) {
        setFileLogNative(level, componentMask);
    }

    private static native void setConsoleLogNative(int level, int componentMask);

    private static native void setFileLogNative(int level, int componentMask);

    private static native void logNative(int level, byte[] tag, byte[] message);
}
