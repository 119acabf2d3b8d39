package com.tarnell.lighting.zub.sdk.wrapper.bench;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedEvent;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;

/** Notes the System.nanoTime of each lights-and-groups event, for the benchmarks. */
public final class TimedStateListener extends BridgeStateUpdatedCallback {
    private final Object lock = new Object();
    private long seen; // guarded by lock
    private long lastAt; // guarded by lock

    @Override
    public void onBridgeStateUpdated(Bridge bridge, BridgeStateUpdatedEvent event) {
        if (event != BridgeStateUpdatedEvent.LIGHTS_AND_GROUPS) {
            return;
        }
        long now = System.nanoTime();
        synchronized (lock) {
            seen++;
            lastAt = now;
            lock.notifyAll();
        }
    }

    /** Events seen so far. */
    public long getSeen() {
        synchronized (lock) {
            return seen;
        }
    }

    /** The time of the event that made the count reach count, or -1 when timeoutMillis passes first. */
    public long awaitEvent(long count, long timeoutMillis) throws InterruptedException {
        long deadline = System.nanoTime() + timeoutMillis * 1_000_000L;
        synchronized (lock) {
            while (seen < count) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return -1;
                }
                lock.wait(Math.max(1, left / 1_000_000L));
            }
            return lastAt;
        }
    }
}
