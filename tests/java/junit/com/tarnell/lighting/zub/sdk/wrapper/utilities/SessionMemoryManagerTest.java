package com.tarnell.lighting.zub.sdk.wrapper.utilities;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.tarnell.lighting.zub.sdk.wrapper.testsupport.Probe;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import org.junit.jupiter.api.Test;

/** Destroying sessions from Java leaves no reference behind; keys never repeat and are never 0. */
class SessionMemoryManagerTest {
    @Test
    void destroyingUnknownSessionsLeavesNoReference() {
        Probe.setStorageLocation(":memory:");
        // Warm up: the first calls create the library's lasting state.
        for (int i = 0; i < 100; ++i) {
            SessionMemoryManager.destroyNativeSession(-1 - i);
        }
        Probe.waitForSessionCleanup();
        int globals = Probe.jniGlobalRefCount();
        long weak = Probe.bindingWeakGlobalRefCount();
        long bindingGlobals = Probe.bindingGlobalRefCount();
        long sessions = Probe.registeredSessionCount();
        for (int i = 0; i < 10_000; ++i) {
            SessionMemoryManager.destroyNativeSession(SessionKeys.next());
        }
        Probe.waitForSessionCleanup();
        // The VM makes a few global references of its own meanwhile; one per call would add 10,000.
        assertTrue(Probe.jniGlobalRefCount() - globals < 50);
        assertEquals(weak, Probe.bindingWeakGlobalRefCount());
        assertEquals(bindingGlobals, Probe.bindingGlobalRefCount());
        assertEquals(sessions, Probe.registeredSessionCount());
    }

    @Test
    void keysAreUniqueAndNeverZeroAcrossThreads() throws Exception {
        Set<Long> keys = ConcurrentHashMap.newKeySet();
        int threads = 4;
        int perThread = 5_000;
        CountDownLatch done = new CountDownLatch(threads);
        for (int t = 0; t < threads; ++t) {
            new Thread(() -> {
                for (int i = 0; i < perThread; ++i) {
                    keys.add(SessionKeys.next());
                }
                done.countDown();
            }).start();
        }
        assertTrue(done.await(60, TimeUnit.SECONDS));
        assertEquals(threads * perThread, keys.size());
        assertTrue(keys.stream().allMatch(key -> key > 0));
    }
}
