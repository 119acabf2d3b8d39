import com.tarnell.lighting.zub.sdk.wrapper.Persistence;
import com.tarnell.lighting.zub.sdk.wrapper.SDK;
import com.tarnell.lighting.zub.sdk.wrapper.ZubLog;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionInternalCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedEvent;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ConnectionEvent;
import com.tarnell.lighting.zub.sdk.wrapper.connection.HeartbeatManager;
import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnectionOptions;
import com.tarnell.lighting.zub.sdk.wrapper.connection.QueueOptions;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeImpl;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipResponse;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightPoint;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Group;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Scene;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.net.HttpURLConnection;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/**
 * The Java main job: an application that uses only the public Java API and the installed library. It starts the
 * bundled bridge simulator (or uses the bridge given with --bridge HOST:PORT), pairs by the link button, prints the
 * model, changes light 1 and waits for a poll that shows the change, then disconnects. A bridge of older firmware
 * tells no id in its public configuration: the job then takes it from the device description's serial number, and
 * where there is none either it makes the bridge without an id, pairs, and takes the id from the full
 * configuration.
 *
 * <pre>
 * java -Djava.library.path=DIST/lib -cp DIST/share/java/zubsdk.jar:zubsdk-examples.jar MainJob
 *      [--simulator PATH] [--simulator-arg ARG]... [--bridge HOST:PORT]
 * </pre>
 * The library is found on java.library.path, or at the file the property zubsdk.library names.
 */
public final class MainJob {
    private static final String DEVICE_ID = "main-job-device-0001";  // invented; keys nothing in ":memory:"
    private static final int LOG_COMPONENT_ALL = 127;
    private static final int LIGHT_TYPE = 202;
    private static final int CACHE_TYPE_LIGHTS_AND_GROUPS = 2;
    private static final int LIGHTS_AND_GROUPS_INTERVAL_MS = 1000;
    private static final long STEP_LIMIT_MS = 20000;
    private static final long JOB_LIMIT_MS = 60000;
    private static final long SIMULATOR_STOP_MS = 5000;
    // A poll already under way when the change was answered may still show the old state.
    private static final int POLLS_TO_SEE_CHANGE = 3;

    private static Process simulator;

    private MainJob() {
    }

    /** A failed step: its message ends the job with a non-zero status. */
    private static final class JobFailure extends Exception {
        private static final long serialVersionUID = 1L;

        JobFailure(String message) {
            super(message);
        }
    }

    /** Events in arrival order; waits on the monitor with a time-out. */
    private static final class EventLog<E> {
        private final List<E> events = new ArrayList<>();

        synchronized void add(E event) {
            events.add(event);
            notifyAll();
        }

        synchronized int size() {
            return events.size();
        }

        /** The index after the first of the wanted events at or after from; 0 when none came within the limit. */
        @SafeVarargs
        final synchronized int await(int from, long limitMs, E... wanted) throws InterruptedException {
            long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(limitMs);
            int next = from;
            while (true) {
                for (; next < events.size(); ++next) {
                    for (E candidate : wanted) {
                        if (events.get(next) == candidate) {
                            return next + 1;
                        }
                    }
                }
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return 0;
                }
                TimeUnit.NANOSECONDS.timedWait(this, left);
            }
        }
    }

    public static void main(String[] args) {
        List<String> simulatorCommand = new ArrayList<>();
        simulatorCommand.add("zubsdk-bridge-sim");
        String bridgeAddress = null;
        for (int i = 0; i < args.length; ++i) {
            if (args[i].equals("--simulator") && i + 1 < args.length) {
                simulatorCommand.set(0, args[++i]);
            } else if (args[i].equals("--simulator-arg") && i + 1 < args.length) {
                simulatorCommand.add(args[++i]);
            } else if (args[i].equals("--bridge") && i + 1 < args.length) {
                bridgeAddress = args[++i];
            } else {
                System.err.println(
                        "main job: usage: MainJob [--simulator PATH] [--simulator-arg ARG]... [--bridge HOST:PORT]");
                System.exit(2);
            }
        }

        // The whole job within its limit: a watchdog ends it otherwise, the simulator stopped first.
        CountDownLatch finished = new CountDownLatch(1);
        Thread watchdog = new Thread(() -> {
            try {
                if (!finished.await(JOB_LIMIT_MS, TimeUnit.MILLISECONDS)) {
                    System.err.println("main job: the job did not finish within 60 s");
                    stopSimulator();
                    Runtime.getRuntime().halt(1);
                }
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }, "main-job-watchdog");
        watchdog.setDaemon(true);
        watchdog.start();

        int status;
        try {
            run(simulatorCommand, bridgeAddress);
            System.out.println("main job done");
            status = 0;
        } catch (JobFailure failure) {
            System.err.println("main job: " + failure.getMessage());
            status = 1;
        } catch (Exception | LinkageError e) {
            System.err.println("main job: " + e);
            status = 1;
        } finally {
            stopSimulator();
        }
        finished.countDown();
        System.out.flush();
        System.exit(status);
    }

    private static void run(List<String> simulatorCommand, String bridgeAddress) throws Exception {
        // 1. Storage, log and the bridge.
        ZubLog.setConsoleLog(ZubLog.WARNING, LOG_COMPONENT_ALL);
        System.out.println("zubsdk " + SDK.getVersion());
        if (Persistence.setStorageLocation(":memory:", DEVICE_ID) != ReturnCode.SUCCESS) {
            throw new JobFailure("the storage location was refused");
        }
        String address = bridgeAddress;
        if (address == null) {
            address = startSimulator(simulatorCommand);
            System.out.println("simulator listening on " + address);
        } else {
            System.out.println("using the bridge at " + address);
        }

        // 2. The public configuration, then the bridge with its local connection and listeners.
        BridgeConfiguration configuration = SDK.getBridgeInformation(address);
        if (configuration == null) {
            throw new JobFailure("no bridge configuration from " + address);
        }
        String uniqueId = configuration.getUniqueId();
        System.out.println("bridge \"" + configuration.getName() + "\", id " + uniqueId);
        // Bridges of older firmware tell no id here: the device description's serial number gives it, and
        // failing that the full configuration does once paired.
        if (uniqueId == null || uniqueId.isEmpty()) {
            uniqueId = bridgeIdFromDescription(address);
            if (uniqueId != null) {
                System.out.println("bridge id " + uniqueId + ", from the device description");
            } else {
                System.out.println("the bridge told no id: pairing first");
            }
        }

        EventLog<ConnectionEvent> connectionEvents = new EventLog<>();
        EventLog<BridgeStateUpdatedEvent> stateEvents = new EventLog<>();
        // null: a bridge without an id, which the full configuration names after pairing.
        BridgeImpl bridge = new BridgeImpl(uniqueId);
        try {
            LocalBridgeConnection connection = new LocalBridgeConnection(
                    new LocalBridgeConnectionOptions(address, "zubsdk-main-job", "main-job-device"));
            if (bridge.addBridgeConnection(connection) != 0) {
                throw new JobFailure("cannot add the connection");
            }
            connection.setBridgeConnectionCallback(new BridgeConnectionInternalCallback() {
                @Override
                public void onConnectionEvent(BridgeConnection from, ConnectionEvent event) {
                    System.out.println("connection event " + event);
                    connectionEvents.add(event);
                }

                @Override
                public void onConnectionError(BridgeConnection from, List<ZubError> errors) {
                    System.out.println("connection errors: " + errors.size());
                }
            });
            bridge.sync();
            bridge.getState().setUpdatedCallback(new BridgeStateUpdatedCallback() {
                @Override
                public void onBridgeStateUpdated(Bridge updated, BridgeStateUpdatedEvent event) {
                    System.out.println("bridge state updated " + event);
                    stateEvents.add(event);
                }
            });

            try {
                pairReadAndChange(bridge, connection, address, uniqueId == null, connectionEvents, stateEvents);
            } finally {
                // 6. Disconnect in any case.
                int before = connectionEvents.size();
                bridge.disconnect(BridgeConnectionType.LOCAL);
                if (connectionEvents.await(before, STEP_LIMIT_MS, ConnectionEvent.DISCONNECTED) == 0
                        && connection.isConnected()) {
                    throw new JobFailure("not disconnected");
                }
            }
        } finally {
            bridge.close();
        }
    }

    // Steps 3 to 5.
    private static void pairReadAndChange(BridgeImpl bridge, LocalBridgeConnection connection, String address,
            boolean idFromModel, EventLog<ConnectionEvent> connectionEvents,
            EventLog<BridgeStateUpdatedEvent> stateEvents) throws Exception {
        // 3. Connect, pairing when the bridge asks for it.
        if (connection.connect() != 0) {
            throw new JobFailure("connect was refused");
        }
        if (connectionEvents.await(0, STEP_LIMIT_MS, ConnectionEvent.LINK_BUTTON_NOT_PRESSED,
                ConnectionEvent.AUTHENTICATED) == 0) {
            throw new JobFailure("neither paired nor asked to press the link button");
        }
        if (connectionEvents.await(0, 0, ConnectionEvent.AUTHENTICATED) == 0) {
            System.out.println("press the link button");
            pressLinkButton(address);
            System.out.println("link button pressed");
        }
        if (connectionEvents.await(0, STEP_LIMIT_MS, ConnectionEvent.AUTHENTICATED) == 0) {
            throw new JobFailure("not authenticated");
        }
        if (stateEvents.await(0, STEP_LIMIT_MS, BridgeStateUpdatedEvent.FULL_CONFIG) == 0) {
            throw new JobFailure("no full configuration arrived");
        }
        if (idFromModel) {
            BridgeConfiguration full = bridge.getState().getBridgeConfiguration();
            String pairedId = full == null ? null : full.getUniqueId();
            if (pairedId == null || pairedId.isEmpty()) {
                throw new JobFailure("the bridge told no id");
            }
            System.out.println("bridge id " + pairedId + ", from the full configuration");
        }

        // 4. The model.
        printModel(bridge.getState());

        // 5. Only polls change the model from here on.
        HeartbeatManager heartbeat = connection.getHeartbeatManager();
        if (heartbeat == null
                || heartbeat.startHeartbeat(CACHE_TYPE_LIGHTS_AND_GROUPS, LIGHTS_AND_GROUPS_INTERVAL_MS) != 0) {
            throw new JobFailure("cannot start the lights-and-groups heartbeat");
        }
        if (bridge.setQueueOptions(new QueueOptions(true, false, true, QueueOptions.CacheType.NONE)) != 0) {
            throw new JobFailure("cannot set the queue's cache type");
        }
        Device device = bridge.getState().getDevice(LIGHT_TYPE, "1");
        if (!(device instanceof LightPoint)) {
            throw new JobFailure("the bridge has no light 1");
        }
        LightState held = ((LightPoint) device).getLightState();
        Integer heldBrightness = held == null ? null : held.getBrightness();
        int brightness = heldBrightness != null && heldBrightness == 77 ? 154 : 77;  // differs from the model
        LightState wish = new LightState();
        wish.setOn(true);
        wish.setBrightness(brightness);
        System.out.println("changing light 1: on, brightness " + brightness);
        CountDownLatch answered = new CountDownLatch(1);
        ReturnCode[] code = new ReturnCode[1];
        ((LightPoint) device).updateState(wish, BridgeConnectionType.LOCAL, new BridgeResponseCallback() {
            @Override
            public void handleCallback(Bridge from, ReturnCode returnCode, List<ClipResponse> responses,
                    List<ZubError> errors) {
                code[0] = returnCode;
                answered.countDown();
            }
        }, false);
        if (!answered.await(STEP_LIMIT_MS, TimeUnit.MILLISECONDS)) {
            throw new JobFailure("the light change was not answered");
        }
        System.out.println("light change answered with code " + code[0].getValue());
        if (code[0] != ReturnCode.SUCCESS) {
            throw new JobFailure("the light change failed");
        }

        int from = stateEvents.size();
        for (int poll = 0; poll < POLLS_TO_SEE_CHANGE; ++poll) {
            from = stateEvents.await(from, STEP_LIMIT_MS, BridgeStateUpdatedEvent.LIGHTS_AND_GROUPS);
            if (from == 0) {
                throw new JobFailure("no lights-and-groups poll arrived");
            }
            Device polled = bridge.getState().getDevice(LIGHT_TYPE, "1");
            if (!(polled instanceof LightPoint)) {
                throw new JobFailure("light 1 left the model");
            }
            System.out.println("as polled:");
            printLight((LightPoint) polled);
            LightState state = ((LightPoint) polled).getLightState();
            if (state != null && Boolean.TRUE.equals(state.isOn())
                    && Integer.valueOf(brightness).equals(state.getBrightness())) {
                System.out.println("the polled light equals what was sent");
                heartbeat.stopHeartbeat(CACHE_TYPE_LIGHTS_AND_GROUPS);
                return;
            }
        }
        throw new JobFailure("the polled light differs from what was sent");
    }

    private static void printModel(BridgeState state) {
        System.out.println("model:");
        for (Device device : state.getDevices()) {
            if (device instanceof LightPoint) {
                printLight((LightPoint) device);
            }
        }
        for (BridgeResource resource : state.getResources()) {
            if (resource instanceof Group) {
                Group group = (Group) resource;
                System.out.println("  group " + group.getIdentifier() + " \"" + group.getName() + "\"");
            }
        }
        for (BridgeResource resource : state.getResources()) {
            if (resource instanceof Scene) {
                Scene scene = (Scene) resource;
                System.out.println("  scene " + scene.getIdentifier() + " \"" + scene.getName() + "\"");
            }
        }
        for (Device device : state.getDevices()) {
            if (device instanceof Sensor) {
                SensorConfiguration configuration = ((Sensor) device).getConfiguration();
                String name = configuration == null ? null : configuration.getName();
                System.out.println("  sensor " + device.getIdentifier() + " \"" + name + "\"");
            }
        }
    }

    private static void printLight(LightPoint light) {
        LightConfiguration configuration = light.getLightConfiguration();
        LightState state = light.getLightState();
        String name = configuration == null ? null : configuration.getName();
        String on = state == null || state.isOn() == null ? "?" : (state.isOn() ? "on" : "off");
        String brightness = state == null || state.getBrightness() == null ? "?" : state.getBrightness().toString();
        String mode = state == null || state.getColorMode() == null ? "?" : state.getColorMode().toString();
        System.out.println("  light " + light.getIdentifier() + " \"" + name + "\": " + on + ", brightness "
                + brightness + ", colour mode " + mode);
    }

    /** Starts the simulator and answers "127.0.0.1:PORT" from the address on its first line. */
    private static String startSimulator(List<String> command) throws IOException, JobFailure {
        Process started = new ProcessBuilder(command).redirectErrorStream(true).start();
        synchronized (MainJob.class) {
            simulator = started;
        }
        BufferedReader output = new BufferedReader(new InputStreamReader(started.getInputStream(),
                StandardCharsets.UTF_8));
        String first = output.readLine();
        int colon = first == null ? -1 : first.trim().lastIndexOf(':');
        int port;
        try {
            port = colon < 0 ? -1 : Integer.parseInt(first.trim().substring(colon + 1));
        } catch (NumberFormatException e) {
            port = -1;
        }
        if (port <= 0 || port > 65535) {
            throw new JobFailure("the simulator told no port: " + first);
        }
        // The rest of its output is read and dropped, so it never blocks on a full pipe.
        Thread drain = new Thread(() -> {
            try {
                while (output.readLine() != null) {
                    // dropped
                }
            } catch (IOException e) {
                // the simulator ended
            }
        }, "main-job-simulator-output");
        drain.setDaemon(true);
        drain.start();
        return "127.0.0.1:" + port;
    }

    private static void stopSimulator() {
        Process running;
        synchronized (MainJob.class) {
            running = simulator;
            simulator = null;
        }
        if (running == null) {
            return;
        }
        running.destroy();
        try {
            if (!running.waitFor(SIMULATOR_STOP_MS, TimeUnit.MILLISECONDS)) {
                running.destroyForcibly();
                running.waitFor(SIMULATOR_STOP_MS, TimeUnit.MILLISECONDS);
            }
        } catch (InterruptedException e) {
            running.destroyForcibly();
            Thread.currentThread().interrupt();
        }
    }

    /**
     * The bridge id the device description at "/description.xml" tells through its serial number, as an address
     * check reads it; null when the bridge serves none or its serial number is no id.
     */
    private static String bridgeIdFromDescription(String address) {
        try {
            HttpURLConnection get = (HttpURLConnection) URI.create("http://" + address + "/description.xml").toURL()
                    .openConnection();
            get.setConnectTimeout((int) STEP_LIMIT_MS);
            get.setReadTimeout((int) STEP_LIMIT_MS);
            try {
                if (get.getResponseCode() != 200) {
                    return null;
                }
                String body = new String(get.getInputStream().readAllBytes(), StandardCharsets.UTF_8);
                int start = body.indexOf("<serialNumber>");
                int end = start < 0 ? -1 : body.indexOf("</serialNumber>", start);
                return end < 0 ? null : bridgeIdFromMac(body.substring(start + "<serialNumber>".length(), end));
            } finally {
                get.disconnect();
            }
        } catch (IOException e) {
            return null;
        }
    }

    /**
     * The bridge id a MAC address or serial number stands for: its 12 letters or digits (colons left out),
     * upper-cased, with "FFFE" after the sixth; null for any other text.
     */
    private static String bridgeIdFromMac(String text) {
        String digits = text.replace(":", "").toUpperCase(Locale.ROOT);
        if (!digits.matches("[0-9A-Z]{12}")) {
            return null;
        }
        return digits.substring(0, 6) + "FFFE" + digits.substring(6);
    }

    private static void pressLinkButton(String address) throws IOException, JobFailure {
        HttpURLConnection press = (HttpURLConnection) URI.create("http://" + address + "/sim/linkbutton").toURL()
                .openConnection();
        press.setConnectTimeout((int) STEP_LIMIT_MS);
        press.setReadTimeout((int) STEP_LIMIT_MS);
        press.setRequestMethod("POST");
        press.setDoOutput(true);
        press.getOutputStream().close();
        int status = press.getResponseCode();
        press.disconnect();
        if (status != 200) {
            throw new JobFailure("cannot press the simulator's link button (HTTP " + status + ")");
        }
    }
}
