package com.tarnell.lighting.zub.sdk.wrapper.utilities;

import java.lang.ref.Cleaner;

/** Releases the native session of a keyed object: on close, or once the object is unreachable. */
public final class SessionMemoryManager {
    private static final Cleaner CLEANER = Cleaner.create();

    static {
        NativeLibrary.load();
    }

    private SessionMemoryManager() {
    }

    /**
     * Destroys the native session of a key once owner is unreachable. The action holds only the key,
     * so it never keeps owner alive; cleaning it explicitly (on close) destroys the session once.
     */
    public static Cleaner.Cleanable register(Object owner, long key) {
        return CLEANER.register(owner, () -> destroyNativeSession(key));
    }

    /** Marks the session of key for destruction; an unknown key is only logged. */
    public static native void destroyNativeSession(long key);
}
