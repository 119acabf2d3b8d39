package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedEvent;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/** Records the bridge-state events it hears, whether each came with a bridge, and the most calls at once. */
public class RecordingStateCallback extends BridgeStateUpdatedCallback {
    private final List<String> events = new ArrayList<>();
    private final List<Boolean> withBridge = new ArrayList<>();
    private final AtomicInteger running = new AtomicInteger();
    private final AtomicInteger maxRunning = new AtomicInteger();

    @Override
    public void onBridgeStateUpdated(Bridge bridge, BridgeStateUpdatedEvent event) {
        int now = running.incrementAndGet();
        maxRunning.accumulateAndGet(now, Math::max);
        try {
            Thread.yield();
            synchronized (events) {
                events.add(event.name());
                withBridge.add(bridge != null);
                events.notifyAll();
            }
        } finally {
            running.decrementAndGet();
        }
    }

    /** Waits up to 30 s until the event was heard at least times times. */
    public boolean await(String name, int times) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
        synchronized (events) {
            while (count(name) < times) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return false;
                }
                TimeUnit.NANOSECONDS.timedWait(events, left);
            }
            return true;
        }
    }

    /** Waits up to limitMs until at least count events were heard. */
    public boolean awaitSize(int count, long limitMs) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(limitMs);
        synchronized (events) {
            while (events.size() < count) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return false;
                }
                TimeUnit.NANOSECONDS.timedWait(events, left);
            }
            return true;
        }
    }

    public int count(String name) {
        synchronized (events) {
            return (int) events.stream().filter(name::equals).count();
        }
    }

    public int size() {
        synchronized (events) {
            return events.size();
        }
    }

    /** Whether the event at index came with a bridge. */
    public boolean hadBridge(int index) {
        synchronized (events) {
            return withBridge.get(index);
        }
    }

    public int maxRunning() {
        return maxRunning.get();
    }
}
