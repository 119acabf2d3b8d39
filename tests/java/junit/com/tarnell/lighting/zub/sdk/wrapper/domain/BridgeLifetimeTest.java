package com.tarnell.lighting.zub.sdk.wrapper.domain;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnectionOptions;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.NativeThreads;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.PairedBridge;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.Probe;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.SimulatorProcess;
import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.Test;

/**
 * How long a Java bridge and its native threads live: a bridge dropped without close while its listeners refer
 * to it is collected and torn down, and close leaves nothing running behind it, however fast bridges come and go.
 * Thread counts are of the whole process, compared with a count taken after a warm-up that started every kind of
 * thread the library keeps for the process (the HTTP transport, its delivery pool, the cleanup thread, the
 * Cleaner); the slack covers the VM's own threads, which come and go.
 */
class BridgeLifetimeTest {
    private static final int DROPPED = 8;
    private static final int CYCLES = 500;
    private static final int THREAD_SLACK = 12;
    private static final int HEARTBEAT_MS = 250;
    private static final int CACHE_TYPE_LIGHTS_AND_GROUPS = 2;
    private static final long COLLECT_LIMIT_MS = 60000;

    @BeforeAll
    static void storage() {
        Probe.setStorageLocation(":memory:");
        Probe.setConsoleLog(1);
    }

    /** Pairs bridges that poll every 250 ms; null (after closing those made) when one did not pair. */
    private static List<PairedBridge> pairPolling(SimulatorProcess simulator, int count) throws Exception {
        List<PairedBridge> made = new ArrayList<>();
        for (int i = 0; i < count; ++i) {
            PairedBridge paired = PairedBridge.pair(simulator);
            if (paired == null
                    || paired.connection.getHeartbeatManager().startHeartbeat(CACHE_TYPE_LIGHTS_AND_GROUPS,
                            HEARTBEAT_MS) != 0) {
                made.forEach(PairedBridge::close);
                return null;
            }
            made.add(paired);
        }
        return made;
    }

    /** Makes the bridges of a drop; answers weak references only, so nothing of this frame keeps them. */
    private static List<WeakReference<BridgeImpl>> pairAndDrop(SimulatorProcess simulator,
            ReferenceQueue<BridgeImpl> collected) throws Exception {
        List<PairedBridge> made = pairPolling(simulator, DROPPED);
        assertNotNull(made, "a bridge did not pair");
        List<WeakReference<BridgeImpl>> watched = new ArrayList<>();
        List<Integer> polled = new ArrayList<>();
        for (PairedBridge paired : made) {
            paired.listenWithReferencesToTheBridge();
            watched.add(new WeakReference<>(paired.bridge, collected));
            polled.add(paired.states.count("LIGHTS_AND_GROUPS"));
        }
        // A change every poll then sees reaches each listener before the drop: the listeners are in use.
        simulator.merge("lights/1/state", "{\"bri\":9}");
        for (int i = 0; i < made.size(); ++i) {
            assertTrue(made.get(i).states.await("LIGHTS_AND_GROUPS", polled.get(i) + 1), "no poll was heard");
        }
        return watched;
    }

    private static boolean awaitCollected(ReferenceQueue<BridgeImpl> collected, int count) throws Exception {
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(COLLECT_LIMIT_MS);
        int left = count;
        while (left > 0 && System.nanoTime() < deadline) {
            System.gc();
            if (collected.remove(100) != null) {
                --left;
            }
        }
        return left == 0;
    }

    // Sessions of collected bridges leave through their Cleaner, on a thread of the VM's.
    private static boolean awaitSessions(long count) throws Exception {
        ReferenceQueue<Object> pause = new ReferenceQueue<>();
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(COLLECT_LIMIT_MS);
        while (Probe.registeredSessionCount() != count && System.nanoTime() < deadline) {
            System.gc();
            pause.remove(100);
        }
        Probe.waitForSessionCleanup();
        return Probe.registeredSessionCount() == count;
    }

    @Test
    void droppedBridgesWhoseListenersReferToThemAreCollectedAndTheirThreadsEnd() throws Exception {
        try (SimulatorProcess simulator = new SimulatorProcess("--link-button=pressed")) {
            List<PairedBridge> warm = pairPolling(simulator, DROPPED);
            assertNotNull(warm, "a bridge did not pair");
            warm.forEach(PairedBridge::close);
            warm = null;
            Probe.waitForSessionCleanup();
            long sessions = Probe.registeredSessionCount();
            int threads = NativeThreads.count();

            ReferenceQueue<BridgeImpl> collected = new ReferenceQueue<>();
            List<WeakReference<BridgeImpl>> watched = pairAndDrop(simulator, collected);
            assertTrue(NativeThreads.count() > threads + DROPPED, "the bridges run no threads of their own");
            assertTrue(awaitCollected(collected, watched.size()), "a dropped bridge stays reachable");
            assertTrue(awaitSessions(sessions), "sessions left: " + Probe.registeredSessionCount());
            int after = NativeThreads.awaitCount(now -> now <= threads + THREAD_SLACK, COLLECT_LIMIT_MS);
            System.out.println("dropped bridges: threads " + threads + " before, " + after + " after");
            assertTrue(after <= threads + THREAD_SLACK, "threads " + threads + " before, " + after + " after");
        }
    }

    @Test
    void connectAndCloseCyclesKeepTheThreadsNearTheirCount() throws Exception {
        try (SimulatorProcess simulator = new SimulatorProcess("--link-button=pressed")) {
            cycle(simulator);
            Probe.waitForSessionCleanup();
            int threads = NativeThreads.count();
            int most = threads;
            for (int i = 0; i < CYCLES; ++i) {
                cycle(simulator);
                most = Math.max(most, NativeThreads.count());
            }
            System.out.println("connect and close: " + CYCLES + " cycles, threads " + threads + " before, up to " + most
                    + " during");
            assertTrue(most <= threads + THREAD_SLACK, "threads " + threads + " before, up to " + most + " during");
        }
    }

    // A bridge that connects and is closed while it connects.
    private static void cycle(SimulatorProcess simulator) {
        BridgeImpl bridge = new BridgeImpl(PairedBridge.BRIDGE_ID);
        try {
            LocalBridgeConnection connection = new LocalBridgeConnection(
                    new LocalBridgeConnectionOptions(simulator.host(), "javaLifetime", "javaLifetimeDevice"));
            assertEquals(0, bridge.addBridgeConnection(connection));
            assertEquals(0, connection.connect());
        } finally {
            bridge.close();
        }
    }
}
