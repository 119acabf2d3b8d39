package com.tarnell.lighting.zub.sdk.wrapper.utilities;

import java.lang.ref.Cleaner;
import java.util.concurrent.atomic.AtomicBoolean;

/**
 * The release of one keyed object's native session: the first of {@link #release} (its close) and the
 * object becoming unreachable wins; the unreachable case destroys the session by key.
 */
public final class NativeSessionGuard {
    private static final Cleaner CLEANER = Cleaner.create();

    private final AtomicBoolean released;
    private final Cleaner.Cleanable cleanable;

    public NativeSessionGuard(Object owner, long key) {
        AtomicBoolean flag = new AtomicBoolean();
        released = flag;
        // The action holds the key and the flag only, never the owner.
        cleanable = CLEANER.register(owner, () -> {
            if (flag.compareAndSet(false, true)) {
                SessionMemoryManager.destroyNativeSession(key);
            }
        });
    }

    /** True exactly once: the caller then runs its own destroy native. */
    public boolean release() {
        boolean first = released.compareAndSet(false, true);
        cleanable.clean();
        return first;
    }
}
