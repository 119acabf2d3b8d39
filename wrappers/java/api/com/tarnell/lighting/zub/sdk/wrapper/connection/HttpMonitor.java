package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;

/** Registers callbacks that watch the library's HTTP traffic, shown without user names or secrets. */
public final class HttpMonitor {
    static {
        NativeLibrary.load();
    }

    private HttpMonitor() {
    }

    /**
     * Registers a callback (again, when it already is: it then hears every request twice).
     *
     * @param callback the callback; null registers nothing
     * @return the handle that unregisters it; 0 for a null callback
     */
    public static native long registerCallback(HttpMonitorCallback callback);

    /**
     * Unregisters the callback of a handle; once it returns, the callback is not called again. An unknown handle
     * (0 included) changes nothing.
     *
     * @param handle a handle {@link #registerCallback} answered
     */
    public static native void unregisterCallback(long handle);
}
