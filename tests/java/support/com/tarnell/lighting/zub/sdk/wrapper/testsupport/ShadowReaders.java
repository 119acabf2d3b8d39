package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicLong;

/**
 * Application threads that iterate a bridge state's device and resource lists until stopped, counting what they
 * saw: lists read, and faults (an exception while iterating, a null element, an empty list once the state had
 * been filled).
 */
public class ShadowReaders {
    private final BridgeState state;
    private final AtomicBoolean running = new AtomicBoolean(true);
    private final AtomicLong reads = new AtomicLong();
    private final AtomicLong faults = new AtomicLong();
    private final CountDownLatch firstRead;
    private final List<Thread> threads = new ArrayList<>();

    public ShadowReaders(BridgeState state, int count) {
        this.state = state;
        this.firstRead = new CountDownLatch(count);
        for (int i = 0; i < count; ++i) {
            Thread thread = new Thread(this::readUntilStopped, "shadow-reader-" + i);
            threads.add(thread);
            thread.start();
        }
    }

    private void readUntilStopped() {
        boolean counted = false;
        while (running.get()) {
            try {
                List<Device> devices = state.getDevices();
                List<BridgeResource> resources = state.getResources();
                if (devices.isEmpty() || resources.isEmpty()) {
                    faults.incrementAndGet();
                }
                for (Device device : devices) {
                    if (device == null) {
                        faults.incrementAndGet();
                    }
                }
                for (BridgeResource resource : resources) {
                    if (resource == null) {
                        faults.incrementAndGet();
                    }
                }
                reads.incrementAndGet();
            } catch (RuntimeException e) {
                faults.incrementAndGet();
            }
            if (!counted) {
                counted = true;
                firstRead.countDown();
            }
        }
    }

    /** Waits up to 30 s until every reader has read once. */
    public boolean awaitReading() throws InterruptedException {
        return firstRead.await(30, TimeUnit.SECONDS);
    }

    /** Stops and joins the readers (30 s each at most); answers whether all ended. */
    public boolean stop() throws InterruptedException {
        running.set(false);
        boolean ended = true;
        for (Thread thread : threads) {
            thread.join(30000);
            ended &= !thread.isAlive();
        }
        return ended;
    }

    public long getReads() {
        return reads.get();
    }

    public long getFaults() {
        return faults.get();
    }
}
