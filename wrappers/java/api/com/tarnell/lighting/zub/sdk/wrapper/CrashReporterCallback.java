package com.tarnell.lighting.zub.sdk.wrapper;

/** Told of each crash dump the crash reporter wrote; runs while the process is crashing. */
public interface CrashReporterCallback {
    /** A dump was stored at path. */
    void notifyCrashDump(String path);
}
