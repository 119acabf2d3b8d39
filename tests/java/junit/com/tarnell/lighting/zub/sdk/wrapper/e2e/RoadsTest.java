package com.tarnell.lighting.zub.sdk.wrapper.e2e;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertNotSame;
import static org.junit.jupiter.api.Assertions.assertNull;
import static org.junit.jupiter.api.Assertions.assertSame;

import static org.junit.jupiter.api.Assertions.assertTrue;

import com.tarnell.lighting.zub.sdk.wrapper.Persistence;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.HttpMonitor;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeImpl;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipResponse;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightPoint;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightState;
import com.tarnell.lighting.zub.sdk.wrapper.knownbridges.KnownBridge;
import com.tarnell.lighting.zub.sdk.wrapper.knownbridges.KnownBridges;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.PairedBridge;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.Probe;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.RecordingFoundDevicesCallback;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.RecordingHttpMonitor;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.SimulatorProcess;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;
import java.util.function.BooleanSupplier;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.BeforeAll;
import org.junit.jupiter.api.BeforeEach;
import org.junit.jupiter.api.Test;

/**
 * The roads of a Java application against the bundled simulator, started as a process of its own on loopback:
 * a light-state update, heartbeat polls of changes made behind the library's back, a device search, and the
 * HTTP monitor and known bridges beside them.
 */
class RoadsTest {
    private static final String LIGHT_STATE = "/lights/%s/state";
    private static final int POLL_MS = 200;
    private static final int CACHE_TYPE_LIGHTS_AND_GROUPS = 2;
    private static final int CACHE_TYPE_DEVICE_SEARCH_STATUS = 8;
    private static final long WAIT_MS = 30000;

    private SimulatorProcess simulator;
    private PairedBridge paired;

    /** Records every answer of the operations it is given: thread, code, and what the bridge held then. */
    static final class Answers extends BridgeResponseCallback {
        record Answer(String thread, ReturnCode code, Integer brightnessSeen) {
        }

        private final List<Answer> answers = new ArrayList<>();
        private final String watchedLight;

        Answers(String watchedLight) {
            this.watchedLight = watchedLight;
        }

        @Override
        public void handleCallback(Bridge bridge, ReturnCode returnCode, List<ClipResponse> responses,
                List<ZubError> errors) {
            Integer seen = null;
            if (bridge instanceof BridgeImpl impl && impl.getState() != null) {
                Device light = impl.getState().getDevice(PairedBridge.LIGHT_TYPE, watchedLight);
                if (light instanceof LightPoint point && point.getLightState() != null) {
                    seen = point.getLightState().getBrightness();
                }
            }
            synchronized (answers) {
                answers.add(new Answer(Thread.currentThread().getName(), returnCode, seen));
                answers.notifyAll();
            }
        }

        boolean await(int count) throws InterruptedException {
            long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(WAIT_MS);
            synchronized (answers) {
                while (answers.size() < count) {
                    long left = deadline - System.nanoTime();
                    if (left <= 0) {
                        return false;
                    }
                    TimeUnit.NANOSECONDS.timedWait(answers, left);
                }
                return true;
            }
        }

        List<Answer> all() {
            synchronized (answers) {
                return new ArrayList<>(answers);
            }
        }

        long count(ReturnCode code) {
            return all().stream().filter(a -> a.code() == code).count();
        }
    }

    @BeforeAll
    static void keepEverythingInMemory() {
        // Once per process: the library takes its storage location once.
        assertEquals(ReturnCode.SUCCESS, Persistence.setStorageLocation(":memory:", "java-roads-device-01"));
    }

    @BeforeEach
    void pairWithASimulator() throws Exception {
        // Pressed from the start, so pairing takes no retry.
        simulator = new SimulatorProcess("--link-button=pressed");
        paired = PairedBridge.pair(simulator);
        assertNotNull(paired, "paired with the simulator");
    }

    @AfterEach
    void closeBridgeAndSimulator() throws Exception {
        if (paired != null) {
            paired.close();
            Probe.waitForSessionCleanup();
        }
        if (simulator != null) {
            simulator.close();
        }
    }

    // ------------------------------------------------------------- light state

    @Test
    void aLightChangeIsSentAsItsDeltaAndAnsweredOnAnSdkThreadWithTheBridgeRefreshed() throws Exception {
        // Light 1 is on at 200 in the small model: only the brightness differs.
        LightState wish = new LightState();
        wish.setOn(true);
        wish.setBrightness(42);
        Answers answer = new Answers("1");
        paired.light("1").updateState(wish, BridgeConnectionType.LOCAL, answer, true);
        assertTrue(answer.await(1));

        Answers.Answer got = answer.all().get(0);
        assertEquals(ReturnCode.SUCCESS, got.code());
        assertNotEquals(Thread.currentThread().getName(), got.thread(), "answered on an SDK thread");
        assertEquals(42, got.brightnessSeen(), "the callback's bridge already holds the change");
        List<SimulatorProcess.LoggedRequest> sent = simulator.requests("PUT", String.format(LIGHT_STATE, "1"));
        assertEquals(1, sent.size());
        assertEquals("{\"bri\":42}", sent.get(0).body());
        assertEquals(42, paired.brightness("1"));
        assertEquals(1, answer.all().size(), "answered exactly once");
    }

    @Test
    void quickBrightnessUpdatesOfOneLightSendTheLastAndCancelTheOthers() throws Exception {
        // A slow answer to light 2 keeps the queue busy while the three are queued behind it.
        simulator.setDelay(500);
        Answers busy = new Answers("2");
        paired.light("2").updateState(PairedBridge.brightnessWish(10), BridgeConnectionType.LOCAL, busy, false);
        Answers answers = new Answers("1");
        LightPoint light = paired.light("1");
        for (int value : new int[] {11, 12, 13}) {
            light.updateState(PairedBridge.brightnessWish(value), BridgeConnectionType.LOCAL, answers, false);
        }
        assertTrue(answers.await(3));
        assertTrue(busy.await(1));
        simulator.setDelay(0);

        assertEquals(2, answers.count(ReturnCode.CANCELED), answers.all().toString());
        assertEquals(1, answers.count(ReturnCode.SUCCESS), answers.all().toString());
        List<SimulatorProcess.LoggedRequest> sent = simulator.requests("PUT", String.format(LIGHT_STATE, "1"));
        assertEquals(1, sent.size());
        assertEquals("{\"bri\":13}", sent.get(0).body());
    }

    @Test
    void aBusyBridgeIsAskedAgainAndTheApplicationHearsOnce() throws Exception {
        simulator.injectFault("queuefull", 1);
        Answers answer = new Answers("3");
        paired.light("3").updateState(PairedBridge.brightnessWish(99), BridgeConnectionType.LOCAL, answer, false);
        assertTrue(answer.await(1));
        assertEquals(ReturnCode.SUCCESS, answer.all().get(0).code());
        assertEquals(2, simulator.requests("PUT", String.format(LIGHT_STATE, "3")).size(), "the 901 and the retry");
        // No second answer follows: a later change's round trip comes first.
        Answers later = new Answers("3");
        paired.light("3").updateState(PairedBridge.brightnessWish(98), BridgeConnectionType.LOCAL, later, false);
        assertTrue(later.await(1));
        assertEquals(1, answer.all().size());
    }

    @Test
    void aLightStateEditedInPlaceAndRefusedByTheBridgeIsUndoneByTheNextRefresh() throws Exception {
        // Light 2 is off at 120 in the small model. The application takes the state the bridge state handed out,
        // sets a brightness in place (forgetting to switch the light on) and sends it: the bridge refuses a
        // brightness for a light that is off.
        LightPoint untouched = paired.light("1");
        LightPoint handedOut = paired.light("2");
        LightState state = handedOut.getLightState();
        assertEquals(120, state.getBrightness());
        assertEquals(Boolean.FALSE, state.isOn());
        state.setBrightness(17);
        assertEquals(17, paired.brightness("2"), "until a refresh, the state hands out the edited object");

        Answers answer = new Answers("2");
        handedOut.updateState(state, BridgeConnectionType.LOCAL, answer, true);
        assertTrue(answer.await(1));
        assertNotEquals(ReturnCode.SUCCESS, answer.all().get(0).code(), "the bridge refused the brightness");
        List<SimulatorProcess.LoggedRequest> sent = simulator.requests("PUT", String.format(LIGHT_STATE, "2"));
        assertEquals(1, sent.size());
        assertEquals("{\"bri\":17}", sent.get(0).body());
        assertEquals(120, answer.all().get(0).brightnessSeen(), "the answer's refresh undid the edit");

        // A poll of lights and groups (light 3 changed behind the library's back, so the poll raises an event)
        // and a sync read the bridge's values back; the application's own object keeps what it set.
        int polled = paired.states.count("LIGHTS_AND_GROUPS");
        simulator.merge("lights/3/state", "{\"bri\":5}");
        assertEquals(0, paired.bridge.getState().refresh(CACHE_TYPE_LIGHTS_AND_GROUPS, 1));
        assertTrue(paired.states.await("LIGHTS_AND_GROUPS", polled + 1));
        assertEquals(5, paired.brightness("3"));
        assertEquals(120, paired.brightness("2"));
        paired.bridge.getState().sync();

        LightPoint refreshed = paired.light("2");
        assertNotSame(handedOut, refreshed);
        assertEquals(120, refreshed.getLightState().getBrightness());
        assertEquals(Boolean.FALSE, refreshed.getLightState().isOn());
        assertEquals(17, handedOut.getLightState().getBrightness());
        // A light neither changed on the bridge nor edited is the same object as before.
        assertSame(untouched, paired.light("1"));
    }

    @Test
    void aRefreshOfAPartTheBridgeDidNotChangeUndoesAnInPlaceEditAtOnceAndRaisesNoEvent() throws Exception {
        // Light 1 is on at 200 in the small model. The application prepares a change in place on the state's own
        // object, then asks for lights and groups to get the bridge's values back; nothing changed on the bridge.
        LightPoint edited = paired.light("1");
        LightState state = edited.getLightState();
        assertEquals(200, state.getBrightness());
        assertEquals(Boolean.TRUE, state.isOn());
        state.setBrightness(17);
        state.setOn(false);
        assertSame(edited, paired.light("1"), "until a refresh, the state hands out the edited object");
        int lightPolls = simulator.requests("GET", "/lights").size();
        int lightEvents = paired.states.count("LIGHTS_AND_GROUPS");

        assertEquals(0, paired.bridge.getState().refresh(CACHE_TYPE_LIGHTS_AND_GROUPS, 1));
        LightPoint refreshed = paired.light("1");
        assertNotSame(edited, refreshed, "undone when refresh returned");
        assertEquals(200, refreshed.getLightState().getBrightness());
        assertEquals(Boolean.TRUE, refreshed.getLightState().isOn());
        assertEquals(17, state.getBrightness(), "the application's object keeps its edit");
        assertEquals(Boolean.FALSE, state.isOn());

        awaitEarlierPolls();
        assertEquals(lightPolls + 1, simulator.requests("GET", "/lights").size(), "the refresh asked the bridge");
        assertEquals(lightEvents, paired.states.count("LIGHTS_AND_GROUPS"), "an answer that changes nothing");
        assertSame(refreshed, paired.light("1"), "neither changed nor edited since: the same object");
        assertEquals(200, paired.brightness("1"));
    }

    @Test
    void anAnswerWithNothingNewRaisesAStateEventForTheConfigurationAlone() throws Exception {
        record Part(int cacheType, String event, boolean raises) {
        }
        for (Part part : List.of(new Part(0, "FULL_CONFIG", true), new Part(1, "BRIDGE_CONFIG", true),
                new Part(CACHE_TYPE_LIGHTS_AND_GROUPS, "LIGHTS_AND_GROUPS", false), new Part(3, "SCENES", false),
                new Part(4, "SENSORS_AND_SWITCHES", false), new Part(5, "RULES", false),
                new Part(6, "SCHEDULES_AND_TIMERS", false), new Part(7, "RESOURCE_LINKS", false))) {
            int heard = paired.states.count(part.event());
            assertEquals(0, paired.bridge.getState().refresh(part.cacheType(), 1), part.event());
            awaitEarlierPolls();
            assertEquals(heard + (part.raises() ? 1 : 0), paired.states.count(part.event()), part.event());
        }
    }

    @Test
    void aRefusedRefreshUndoesAnInPlaceEditAllTheSame() throws Exception {
        record Refusal(String why, int cacheType, int connectionType, int code) {
        }
        for (Refusal refusal : List.of(new Refusal("no remote connection", CACHE_TYPE_LIGHTS_AND_GROUPS, 2, -203),
                new Refusal("a part the bridge is not polled for", 42, 1, -102))) {
            LightPoint edited = paired.light("1");
            edited.getLightState().setBrightness(17);
            assertEquals(refusal.code(), paired.bridge.getState().refresh(refusal.cacheType(),
                    refusal.connectionType()), refusal.why());
            assertNotSame(edited, paired.light("1"), refusal.why());
            assertEquals(200, paired.brightness("1"), refusal.why());
            assertEquals(17, edited.getLightState().getBrightness(), refusal.why());
        }
    }

    // --------------------------------------------------------------- heartbeat

    @Test
    void changesBehindTheLibrarysBackReachTheJavaStateWithLightsAndGroups() throws Exception {
        assertEquals(0, paired.connection.getHeartbeatManager().startHeartbeat(CACHE_TYPE_LIGHTS_AND_GROUPS, POLL_MS));
        int from = paired.states.count("LIGHTS_AND_GROUPS");
        simulator.merge("lights/1/state", "{\"bri\":7}");
        simulator.remove("lights/4");
        assertTrue(eventually(() -> {
            Integer brightness = paired.brightness("1");
            return paired.states.count("LIGHTS_AND_GROUPS") > from && brightness != null && brightness == 7
                    && paired.light("4") == null;
        }), "light 1 polled at 7 and light 4 gone from the Java state");
        assertNull(paired.bridge.getState().getDevice(PairedBridge.LIGHT_TYPE, "4"));
    }

    @Test
    void aForgottenUserIsNotAuthenticatedAndPairsAgain() throws Exception {
        String user = simulator.pairedUser();
        assertNotNull(user);
        simulator.releaseLinkButton();
        int after = paired.events.size();
        assertEquals(0, paired.connection.getHeartbeatManager().startHeartbeat(CACHE_TYPE_LIGHTS_AND_GROUPS, POLL_MS));
        simulator.removeUser(user);
        assertTrue(paired.events.awaitInOrder(after, "NOT_AUTHENTICATED", "LINK_BUTTON_NOT_PRESSED"),
                paired.events.names());
        int asked = paired.events.size();
        simulator.pressLinkButton();
        assertTrue(paired.events.awaitInOrder(asked - 1, "LINK_BUTTON_NOT_PRESSED", "AUTHENTICATED"),
                paired.events.names());
    }

    @Test
    void aBridgeThatStopsListeningIsLostAndThenRestored() throws Exception {
        int after = paired.events.size();
        assertEquals(0, paired.connection.getHeartbeatManager().startHeartbeat(CACHE_TYPE_LIGHTS_AND_GROUPS, POLL_MS));
        simulator.restartListening(4 * POLL_MS);
        assertTrue(paired.events.awaitInOrder(after, "CONNECTION_LOST", "CONNECTION_RESTORED"),
                paired.events.names());
    }

    // ----------------------------------------------------------- device search

    @Test
    void aDeviceSearchEndsOnceWithJavaDevicesFromTheRefreshedBridge() throws Exception {
        RecordingFoundDevicesCallback search = new RecordingFoundDevicesCallback();
        paired.bridge.findNewDevices(null, BridgeConnectionType.LOCAL, search);
        assertTrue(search.awaitFinished());
        assertEquals(1, search.finishedEvents());
        // The simulator takes the search command and finds nothing; whatever a found event carried are
        // Java devices of the refreshed bridge, never null.
        assertEquals(0, search.nullDevices());
        assertFalse(simulator.requests("POST", "/lights").isEmpty(), "the search command reached the bridge");
    }

    // ------------------------------------------------- monitor, known bridges

    @Test
    void aJavaMonitorSeesTheRoadsRequestsMaskedAndThePairedBridgeIsKnown() throws Exception {
        String user = simulator.pairedUser();
        assertNotNull(user);
        RecordingHttpMonitor monitor = new RecordingHttpMonitor();
        long handle = HttpMonitor.registerCallback(monitor);
        assertNotEquals(0, handle);
        try {
            Answers answer = new Answers("1");
            paired.light("1").updateState(PairedBridge.brightnessWish(55), BridgeConnectionType.LOCAL, answer, false);
            assertTrue(answer.await(1));
            assertEquals(ReturnCode.SUCCESS, answer.all().get(0).code());
            assertTrue(eventually(() -> monitor.lines().contains("200 ")), monitor.lines());
        } finally {
            HttpMonitor.unregisterCallback(handle);
        }
        String lines = monitor.lines();
        assertTrue(lines.contains("PUT http://" + simulator.host() + "/api/***/lights/1/state {\"bri\":55}"), lines);
        assertFalse(lines.contains(user), "the user name never reaches the monitor: " + lines);

        List<KnownBridge> known = KnownBridges.getAll();
        assertNotNull(known);
        assertTrue(known.stream().anyMatch(b -> PairedBridge.BRIDGE_ID.equals(b.getUniqueId())
                && simulator.host().startsWith(String.valueOf(b.getIpAddress()))), "the paired bridge is known");
    }

    /**
     * Refreshes the device search's status, whose answer always raises its state event, and waits for that event.
     * Polls run one at a time, in order, and their events reach the listener in order: so every poll asked for
     * before has been answered by then, and its event, if it raised one, heard.
     */
    private void awaitEarlierPolls() throws InterruptedException {
        int heard = paired.states.count("DEVICE_SEARCH_STATUS");
        assertEquals(0, paired.bridge.getState().refresh(CACHE_TYPE_DEVICE_SEARCH_STATUS, 1));
        assertTrue(paired.states.await("DEVICE_SEARCH_STATUS", heard + 1));
    }

    /** Waits up to 30 s, after each state event, until the condition holds. */
    private boolean eventually(BooleanSupplier condition) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(WAIT_MS);
        while (!condition.getAsBoolean()) {
            if (System.nanoTime() > deadline) {
                return false;
            }
            paired.states.awaitSize(paired.states.size() + 1, 100);
        }
        return true;
    }
}
