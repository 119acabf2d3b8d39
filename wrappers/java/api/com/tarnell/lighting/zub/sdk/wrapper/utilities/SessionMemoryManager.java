package com.tarnell.lighting.zub.sdk.wrapper.utilities;

/** Releases the native session of a keyed object: on close, or once the object is unreachable. */
public final class SessionMemoryManager {
    static {
        NativeLibrary.load();
    }

    private SessionMemoryManager() {
    }

    /**
     * Destroys the session of a key (an object became unreachable). A bridge's session is waited for until its
     * native bridge was torn down (on the Cleaner's thread). An unknown key is only logged.
     *
     * @param key the session key
     */
    public static native void destroyNativeSession(long key);
}
