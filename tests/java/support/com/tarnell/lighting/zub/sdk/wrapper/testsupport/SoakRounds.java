package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeImpl;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipResponse;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightPoint;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Group;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Scene;
import java.io.IOException;
import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The rounds of the Java soak against one simulator process, for a driver that runs them (Java threads in the
 * JUnit soak, native threads attached to the VM in the host soak). Each round pairs a new bridge, polls lights
 * and groups every 250 ms, and takes light, group and scene operations from two threads ({@link Round#operate});
 * then it ends one of six ways ({@link Round#end}): an orderly disconnect and close, the connection removed with
 * operations in flight, the bridge closed with operations in flight, an orderly end with the simulator's
 * listener dropped while the operations go out, the bridge closed from inside its own answer, or the bridge
 * dropped while connected and polling, without close, for the Cleaner (with listeners that refer to it). Some
 * rounds have a slow simulator or two 901 answers.
 *
 * <p>Between end and {@link Round#sessionDestroyed}, the driver waits until the library destroyed the sessions
 * handed to it; from then on no answer, connection event or state event of the round may arrive. Failures are
 * collected as texts.
 */
public final class SoakRounds implements AutoCloseable {
    public static final int THREADS = 2;
    public static final int OPERATIONS_PER_THREAD = 20;
    private static final int HEARTBEAT_MS = 250;
    private static final int CACHE_TYPE_LIGHTS_AND_GROUPS = 2;
    private static final String SCENE = "sim0000000scene1";  // the small model's, in group 1
    private static final int DROPPED_FOR_MS = 400;  // longer than a poll interval
    private static final int PAIR_ATTEMPTS = 5;
    private static final long WAIT_MS = 60000;

    /** The ways a round ends, by round number modulo their count. */
    public enum Ending {
        ORDERLY, CONNECTION_REMOVED, CLOSED_IN_FLIGHT, ORDERLY_LISTENER_DROPPED, CLOSED_IN_OWN_ANSWER,
        LEFT_TO_CLEANER
    }

    private final SimulatorProcess simulator;
    private final List<String> failures = new ArrayList<>();
    private final List<Round> allRounds = new ArrayList<>();
    private final AtomicInteger late = new AtomicInteger();
    private final AtomicInteger twice = new AtomicInteger();
    private int rounds;
    private final List<WeakReference<BridgeImpl>> dropped = new ArrayList<>();
    private final ReferenceQueue<BridgeImpl> collected = new ReferenceQueue<>();
    private final ReferenceQueue<Object> pauseQueue = new ReferenceQueue<>();

    public SoakRounds() throws IOException {
        simulator = new SimulatorProcess("--link-button=pressed");
    }

    /** ZUB_SOAK_SECONDS when set, else the property zubsdk.soak.seconds, else 60. */
    public static int seconds() {
        String fromEnvironment = System.getenv("ZUB_SOAK_SECONDS");
        try {
            if (fromEnvironment != null && Integer.parseInt(fromEnvironment.trim()) > 0) {
                return Integer.parseInt(fromEnvironment.trim());
            }
        } catch (NumberFormatException e) {
            // the default below
        }
        return Integer.getInteger("zubsdk.soak.seconds", 60);
    }

    /** The process's resident memory in KiB, from /proc/self/status; -1 where unreadable. */
    public static long residentKiB() {
        try {
            for (String line : Files.readAllLines(Path.of("/proc/self/status"), StandardCharsets.UTF_8)) {
                if (line.startsWith("VmRSS:")) {
                    return Long.parseLong(line.replaceAll("[^0-9]", ""));
                }
            }
        } catch (IOException | NumberFormatException e) {
            return -1;
        }
        return -1;
    }

    /** One operation's answer: counts how often it came, and whether after its session was destroyed. */
    final class Answer extends BridgeResponseCallback {
        private final Round round;
        private final AtomicInteger calls = new AtomicInteger();
        volatile boolean sessionGone;

        Answer(Round round) {
            this.round = round;
        }

        @Override
        public void handleCallback(Bridge bridge, ReturnCode returnCode, List<ClipResponse> responses,
                List<ZubError> errors) {
            if (sessionGone) {
                late.incrementAndGet();
            }
            if (calls.incrementAndGet() > 1) {
                twice.incrementAndGet();
            }
            round.answered(this);
        }
    }

    /** One round; begin it with {@link SoakRounds#begin}. */
    public final class Round {
        private final int number;
        private final Ending ending;
        private BridgeImpl bridge;
        private PairedBridge paired;
        private final List<Answer> answers = new ArrayList<>();
        private int answerCount;  // guarded by answers
        private volatile boolean closeInAnswer;
        private int eventsBefore;
        // The round's listeners and what they had heard when its session was destroyed (-1 before).
        private RecordingConnectionCallback heardEvents;
        private RecordingStateCallback heardStates;
        private int eventsAtDestroy = -1;
        private int statesAtDestroy = -1;

        Round(int number) {
            this.number = number;
            this.ending = Ending.values()[number % Ending.values().length];
        }

        public Ending ending() {
            return ending;
        }

        /** Sends this thread's operations: lights, and on thread 1 also group 1 and a scene recall. */
        public void operate(int thread) {
            List<Answer> mine;
            synchronized (answers) {
                mine = new ArrayList<>(answers.subList(thread * OPERATIONS_PER_THREAD,
                        (thread + 1) * OPERATIONS_PER_THREAD));
            }
            PairedBridge target = paired;
            Group group = null;
            Scene scene = null;
            for (BridgeResource resource : target.bridge.getState().getResources()) {
                if (resource instanceof Group candidate && "1".equals(candidate.getIdentifier())) {
                    group = candidate;
                } else if (resource instanceof Scene candidate && SCENE.equals(candidate.getIdentifier())) {
                    scene = candidate;
                }
            }
            for (int i = 0; i < OPERATIONS_PER_THREAD; ++i) {
                Answer answer = mine.get(i);
                if (thread == 1 && i % 5 == 0 && group != null) {
                    group.apply(PairedBridge.brightnessWish(1 + i * 11 % 250), BridgeConnectionType.LOCAL, answer);
                } else if (thread == 1 && i % 5 == 1 && scene != null) {
                    scene.recall(BridgeConnectionType.LOCAL, answer);
                } else {
                    LightPoint light = target.light(String.valueOf(1 + (thread * OPERATIONS_PER_THREAD + i) % 3));
                    if (light == null) {
                        fail("no light in the Java state");
                        answered(answer);  // nothing was sent
                        continue;
                    }
                    light.updateState(PairedBridge.brightnessWish(1 + (i * 7 + thread) % 250),
                            BridgeConnectionType.LOCAL, answer, false);
                }
            }
        }

        /** Ends the round its way; false (with a failure noted) when a bounded wait ran out. */
        public boolean end() throws IOException, InterruptedException {
            boolean ok = true;
            switch (ending) {
                case ORDERLY, ORDERLY_LISTENER_DROPPED -> {
                    ok = awaitAnswers(answers.size());
                    if (ok && ending == Ending.ORDERLY_LISTENER_DROPPED
                            && !paired.events.awaitInOrder(eventsBefore, "CONNECTION_LOST", "CONNECTION_RESTORED",
                                    "DISCONNECTED")) {
                        fail("a dropped listener was not seen lost and back: " + paired.events.names());
                    }
                    int before = paired.events.count("DISCONNECTED");
                    bridge.disconnect(BridgeConnectionType.LOCAL);
                    if (!paired.events.await("DISCONNECTED", before + 1) && paired.connection.isConnected()) {
                        fail("not disconnected: " + paired.events.names());
                    }
                    bridge.close();
                }
                case CONNECTION_REMOVED -> {
                    bridge.removeBridgeConnection(paired.connection);
                    bridge.close();
                }
                case CLOSED_IN_FLIGHT -> bridge.close();
                case CLOSED_IN_OWN_ANSWER -> {
                    // The first answer closes the bridge; a round without any answer closes it here.
                    if (!awaitAnswers(1) || !closedInAnswer.await(WAIT_MS, TimeUnit.MILLISECONDS)) {
                        fail("no answer closed the bridge");
                        bridge.close();
                    }
                }
                case LEFT_TO_CLEANER -> {
                    // The answers hold the Java bridge until they come; then it is dropped still connected
                    // and still polling, and only the Cleaner destroys its session.
                    ok = awaitAnswers(answers.size());
                    dropped.add(new WeakReference<>(bridge, collected));
                }
                default -> throw new IllegalStateException();
            }
            bridge = null;
            paired = null;
            if (!ok) {
                fail("not every operation was answered: " + answerCount() + " of " + answers.size());
            }
            return ok;
        }

        /** The driver waited until the sessions handed to the library were destroyed. */
        public void sessionDestroyed() {
            if (ending == Ending.LEFT_TO_CLEANER) {
                return;  // marked once the driver saw every session gone
            }
            markGone();
            // Answers of a closed bridge end with the close: every operation was answered exactly once.
            if (answerCount() != answers.size()) {
                fail(ending + " answered " + answerCount() + " of " + answers.size() + " operations");
            }
        }

        void markGone() {
            synchronized (answers) {
                for (Answer answer : answers) {
                    answer.sessionGone = true;
                }
                eventsAtDestroy = heardEvents.size();
                statesAtDestroy = heardStates.size();
            }
        }

        /** Connection and state events heard after the session was destroyed. */
        int lateEvents() {
            synchronized (answers) {
                return eventsAtDestroy < 0 ? 0
                        : heardEvents.size() - eventsAtDestroy + heardStates.size() - statesAtDestroy;
            }
        }

        void answered(Answer answer) {
            boolean close;
            synchronized (answers) {
                answerCount++;
                answers.notifyAll();
                close = closeInAnswer;
                closeInAnswer = false;
            }
            if (close) {
                BridgeImpl own = closeTarget;
                if (own != null) {
                    own.close();
                }
                closedInAnswer.countDown();
            }
        }

        private volatile BridgeImpl closeTarget;
        private final CountDownLatch closedInAnswer = new CountDownLatch(1);

        int answerCount() {
            synchronized (answers) {
                return answerCount;
            }
        }

        private boolean awaitAnswers(int count) throws InterruptedException {
            long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(WAIT_MS);
            synchronized (answers) {
                while (answerCount < count) {
                    long left = deadline - System.nanoTime();
                    if (left <= 0) {
                        return false;
                    }
                    TimeUnit.NANOSECONDS.timedWait(answers, left);
                }
                return true;
            }
        }

        private void fail(String text) {
            synchronized (failures) {
                failures.add("round " + number + ": " + text);
            }
        }
    }

    /**
     * Pairs a new bridge for round number, polling lights and groups; null (a failure noted) when it did not
     * pair.
     */
    public Round begin(int number) throws IOException, InterruptedException {
        Round round = new Round(number);
        simulator.setDelay(number % 3 == 1 ? 20 : 0);
        PairedBridge paired = null;
        for (int attempt = 0; attempt < PAIR_ATTEMPTS && paired == null; ++attempt) {
            // A listener dropped in the round before may still be away: its refusal ends an attempt at once.
            paired = PairedBridge.pair(simulator);
        }
        if (paired == null) {
            round.fail("did not pair");
            return null;
        }
        round.paired = paired;
        round.bridge = paired.bridge;
        round.heardEvents = paired.events;
        round.heardStates = paired.states;
        synchronized (allRounds) {
            allRounds.add(round);
        }
        if (round.ending == Ending.LEFT_TO_CLEANER) {
            paired.listenWithReferencesToTheBridge();
        }
        round.closeTarget = round.ending == Ending.CLOSED_IN_OWN_ANSWER ? paired.bridge : null;
        round.closeInAnswer = round.ending == Ending.CLOSED_IN_OWN_ANSWER;
        if (round.ending == Ending.ORDERLY && number % 12 == 0) {
            // Used up within the orderly round's operations, before the next round pairs.
            simulator.injectFault("queuefull", 2);
        }
        if (paired.connection.getHeartbeatManager().startHeartbeat(CACHE_TYPE_LIGHTS_AND_GROUPS, HEARTBEAT_MS) != 0) {
            round.fail("no heartbeat");
        }
        synchronized (round.answers) {
            for (int i = 0; i < THREADS * OPERATIONS_PER_THREAD; ++i) {
                Answer answer = new Answer(round);
                round.answers.add(answer);
            }
        }
        round.eventsBefore = paired.events.size();
        if (round.ending == Ending.ORDERLY_LISTENER_DROPPED) {
            // The listener goes as the operations start and comes back a little later.
            simulator.restartListening(DROPPED_FOR_MS);
        }
        ++rounds;
        return round;
    }

    /**
     * Waits until the VM collected every bridge left to the Cleaner, calling System.gc() meanwhile; false when
     * one stayed reachable for limitMs.
     */
    public boolean awaitDroppedBridgesCollected(long limitMs) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(limitMs);
        int left = dropped.size();
        while (left > 0) {
            if (System.nanoTime() > deadline) {
                return false;
            }
            System.gc();
            if (collected.remove(100) != null) {
                --left;
            }
        }
        return true;
    }

    /** Waits up to limitMs for the reference queue of dropped bridges, which nothing else fills. */
    public void pause(long limitMs) throws InterruptedException {
        pauseQueue.remove(limitMs);
    }

    /**
     * Stores and closes a bridge without a native bridge, which makes the registry collect every session
     * marked cleanable (an answer session leaves by itself once it delivered; this is for the counts).
     */
    public static void flushDeliveredSessions() {
        new BridgeImpl("").close();
    }

    /** Every session, the Cleaner's too, was seen destroyed: nothing may be heard from here on. */
    public void allSessionsDestroyed() {
        synchronized (allRounds) {
            for (Round round : allRounds) {
                if (round.ending == Ending.LEFT_TO_CLEANER) {
                    round.markGone();
                }
            }
        }
    }

    public int rounds() {
        return rounds;
    }

    /** Answers, connection events and state events that came after their session was destroyed. */
    public int lateAnswers() {
        int events = 0;
        synchronized (allRounds) {
            for (Round round : allRounds) {
                events += round.lateEvents();
            }
        }
        return late.get() + events;
    }

    /** Answers that came a second time. */
    public int repeatedAnswers() {
        return twice.get();
    }

    /** The failures noted so far, one a line; empty when none. */
    public String failures() {
        synchronized (failures) {
            return String.join("\n", failures);
        }
    }

    @Override
    public void close() {
        simulator.close();
    }
}
