package com.tarnell.lighting.zub.sdk.wrapper.utilities;

import java.util.concurrent.atomic.AtomicLong;

/** The one source of session keys: every keyed object takes a key that no other object has, never 0. */
public final class SessionKeys {
    private static final AtomicLong NEXT = new AtomicLong(1);

    private SessionKeys() {
    }

    /**
     * A new key.
     *
     * @return the key, 1 or more
     */
    public static long next() {
        long key = NEXT.getAndIncrement();
        while (key == 0) {
            key = NEXT.getAndIncrement();
        }
        return key;
    }
}
