package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.CrashReporterCallback;

/** Records the dump paths it is told of; with throwing set it raises an exception after recording. */
public class RecordingCrashCallback implements CrashReporterCallback {
    public volatile String lastPath;
    public volatile int calls;
    public volatile boolean throwing;

    @Override
    public void notifyCrashDump(String path) {
        lastPath = path;
        calls++;
        if (throwing) {
            throw new IllegalStateException("recording callback refuses " + path);
        }
    }
}
