package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;
import java.util.concurrent.TimeUnit;

/** Watches one object, without keeping it, until the collector has taken it. */
public final class CollectedWatch {
    private final ReferenceQueue<Object> queue = new ReferenceQueue<>();
    private final WeakReference<Object> watched;

    public CollectedWatch(Object object) {
        watched = new WeakReference<>(object, queue);
    }

    /** Asks for collections until the object is gone; false when it is still there after 30 s. */
    public boolean awaitCollected() throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
        while (System.nanoTime() < deadline) {
            System.gc();
            if (queue.remove(50) != null) {
                return true;
            }
        }
        return watched.get() == null;
    }

    /**
     * One more collection and up to millis for the reference handlers (a cleaner's actions among them) to
     * run; for a caller that waits for an effect of a collection it cannot watch itself.
     */
    public static void collectAndWait(long millis) throws InterruptedException {
        System.gc();
        new ReferenceQueue<Object>().remove(millis);
    }
}
