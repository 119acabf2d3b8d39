package com.tarnell.lighting.zub.sdk.wrapper;

/**
 * Told of each crash dump the crash reporter wrote; runs on a thread of its own while the process is crashing:
 * do as little as possible.
 */
public interface CrashReporterCallback {
    /**
     * A dump was stored.
     *
     * @param path the dump file's path
     */
    void notifyCrashDump(String path);
}
