package com.tarnell.lighting.zub.sdk.wrapper.e2e;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.tarnell.lighting.zub.sdk.wrapper.Persistence;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.NativeThreads;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.Probe;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.SoakRounds;
import java.util.concurrent.TimeUnit;
import org.junit.jupiter.api.Test;

/**
 * The Java soak: rounds of {@link SoakRounds} for ZUB_SOAK_SECONDS (the property zubsdk.soak.seconds, else 60),
 * each round's two operating threads Java threads. Afterwards the VM's JNI global references, the binding's weak
 * references, the session registry and (within a slack) the process's threads are back at where they were after
 * the first round, and resident memory grew less than RESIDENT_GROWTH_KIB from round 10 (round 3 in a run shorter
 * than 60 s) to the end.
 */
class SoakTest {
    // The test's environment keeps the ASan quarantine at 16 MiB; the VM heap's swings stay well below this.
    private static final long RESIDENT_GROWTH_KIB = 64 * 1024;
    private static final long ROUND_BOUND_MS = 120000;
    private static final int CLEANER_PASSES = 300;
    // Threads the process may hold above its count after the first round: the HTTP transport's delivery pool
    // keeps up to 16 idle threads when answers finished together, and the VM's own threads come and go.
    private static final int THREAD_SLACK = 24;
    private static final long THREADS_LIMIT_MS = 60000;

    @Test
    void roundsOfPairPollOperateAndTeardownLeaveNothingBehind() throws Exception {
        assertEquals(ReturnCode.SUCCESS, Persistence.setStorageLocation(":memory:", "java-soak-device-01"));
        Probe.setConsoleLog(0);
        int globalsAtStart = -1;
        long weaksAtStart = -1;
        long sessionsAtStart = -1;
        int threadsAtStart = -1;
        long end = System.nanoTime() + TimeUnit.SECONDS.toNanos(SoakRounds.seconds());
        long residentAtMark = -1;
        // Round 10 of a full run; a short run (the CI default) measures from round 3.
        int markRound = SoakRounds.seconds() >= 60 ? 10 : 3;
        try (SoakRounds soak = new SoakRounds()) {
            for (int number = 0; System.nanoTime() < end || number < 6; ++number) {
                long roundStart = System.nanoTime();
                SoakRounds.Round round = soak.begin(number);
                assertTrue(round != null, soak.failures());
                Thread[] threads = new Thread[SoakRounds.THREADS];
                for (int t = 0; t < threads.length; ++t) {
                    int thread = t;
                    threads[t] = new Thread(() -> round.operate(thread), "soak-operations-" + t);
                    threads[t].start();
                }
                for (Thread thread : threads) {
                    thread.join(ROUND_BOUND_MS);
                    assertTrue(!thread.isAlive(), "an operating thread hangs in round " + number);
                }
                round.end();
                Probe.waitForSessionCleanup();
                round.sessionDestroyed();
                if (number == 0) {
                    // The start: after a first round, which loaded every class the binding keeps.
                    SoakRounds.flushDeliveredSessions();
                    Probe.waitForSessionCleanup();
                    globalsAtStart = Probe.jniGlobalRefCount();
                    weaksAtStart = Probe.bindingWeakGlobalRefCount();
                    sessionsAtStart = Probe.registeredSessionCount();
                    threadsAtStart = NativeThreads.count();
                }
                assertTrue(System.nanoTime() - roundStart < TimeUnit.MILLISECONDS.toNanos(ROUND_BOUND_MS),
                        "round " + number + " hangs");
                if (number == markRound) {
                    System.gc();
                    residentAtMark = SoakRounds.residentKiB();
                }
            }
            int rounds = soak.rounds();
            if (residentAtMark < 0) {
                markRound = -1;  // too short a run for a resident figure
            }

            // The dropped bridges go with the Cleaner; answer sessions end just after their delivery.
            assertTrue(soak.awaitDroppedBridgesCollected(ROUND_BOUND_MS), "a dropped bridge stays reachable");
            for (int pass = 0; pass < CLEANER_PASSES && Probe.registeredSessionCount() != sessionsAtStart; ++pass) {
                SoakRounds.flushDeliveredSessions();
                Probe.waitForSessionCleanup();
                soak.pause(100);
            }
            // The last session taken out of the registry may still be on its way to its destroy.
            Probe.waitForSessionCleanup();
            assertEquals(sessionsAtStart, Probe.registeredSessionCount(), "sessions left after the soak");
            soak.allSessionsDestroyed();
            // Every bridge is gone, the dropped ones too: so are their threads.
            int bound = threadsAtStart + THREAD_SLACK;
            int threadsAtEnd = NativeThreads.awaitCount(now -> now <= bound, THREADS_LIMIT_MS);
            System.gc();
            long residentAtEnd = SoakRounds.residentKiB();

            assertEquals("", soak.failures());
            assertEquals(0, soak.repeatedAnswers(), "operations answered twice");
            assertEquals(0, soak.lateAnswers(), "answers or events after their session was destroyed");
            assertEquals(weaksAtStart, Probe.bindingWeakGlobalRefCount(), "weak references left");
            assertEquals(globalsAtStart, Probe.jniGlobalRefCount(), "JNI global references left");
            assertTrue(threadsAtEnd <= bound,
                    "threads " + threadsAtStart + " after the first round, " + threadsAtEnd + " at the end");
            System.out.println("java soak: " + rounds + " rounds in " + SoakRounds.seconds() + " s; resident "
                    + (markRound < 0 ? "not measured (too few rounds)"
                            : residentAtMark + " KiB after round " + markRound + ", " + residentAtEnd
                                    + " KiB at the end, growth " + (residentAtEnd - residentAtMark) + " KiB"));
            if (markRound >= 0) {
                assertTrue(residentAtEnd - residentAtMark < RESIDENT_GROWTH_KIB,
                        "resident memory grew " + (residentAtEnd - residentAtMark) + " KiB");
            }
        }
    }
}

