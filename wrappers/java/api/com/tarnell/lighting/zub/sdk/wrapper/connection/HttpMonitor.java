package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;

/** Registers callbacks that watch the library's HTTP traffic, shown without user names or secrets. */
public final class HttpMonitor {
    static {
        NativeLibrary.load();
    }

    private HttpMonitor() {
    }

    /** Registers the callback (again, when it already is) and answers the handle that unregisters it. */
    public static native long registerCallback(HttpMonitorCallback callback);

    /** Unregisters the callback of a handle; an unknown handle changes nothing. */
    public static native void unregisterCallback(long handle);
}
