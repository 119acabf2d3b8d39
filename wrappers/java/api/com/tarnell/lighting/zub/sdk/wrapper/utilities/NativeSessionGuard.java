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

    /**
     * A guard of an object's session.
     *
     * @param owner the keyed object; the guard acts once it is unreachable (and holds no reference to it)
     * @param key the object's session key
     */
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

    /**
     * Releases the guard (the object's close).
     *
     * @return true exactly once: the caller then runs its own destroy native
     */
    public boolean release() {
        boolean first = released.compareAndSet(false, true);
        cleanable.clean();
        return first;
    }
}
