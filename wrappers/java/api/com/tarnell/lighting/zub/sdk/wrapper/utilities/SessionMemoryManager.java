package com.tarnell.lighting.zub.sdk.wrapper.utilities;

/** Releases the native session of a keyed object: on close, or once the object is unreachable. */
public final class SessionMemoryManager {
    static {
        NativeLibrary.load();
    }

    private SessionMemoryManager() {
    }

    /** Marks the session of key for destruction; an unknown key is only logged. */
    public static native void destroyNativeSession(long key);
}
