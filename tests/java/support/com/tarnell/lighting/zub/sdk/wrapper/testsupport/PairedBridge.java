package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionInternalCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedEvent;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ConnectionEvent;
import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnectionOptions;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeImpl;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightPoint;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightState;
import java.io.IOException;
import java.util.List;

/**
 * A Java bridge with a local connection to a simulator process, paired by its link button and holding the full
 * configuration, with recorders of its connection and state events. Close it to close the bridge.
 */
public final class PairedBridge implements AutoCloseable {
    /** The simulator's default bridge id. */
    public static final String BRIDGE_ID = "00AA11FFFEBB22CC";
    public static final int LIGHT_TYPE = 202;

    public final BridgeImpl bridge;
    public final LocalBridgeConnection connection;
    public final RecordingConnectionCallback events = new RecordingConnectionCallback();
    public final RecordingStateCallback states = new RecordingStateCallback();

    private PairedBridge(BridgeImpl bridge, LocalBridgeConnection connection) {
        this.bridge = bridge;
        this.connection = connection;
    }

    /**
     * Connects a new bridge to the simulator, pressing the link button when asked; null (and the bridge closed)
     * when it did not pair or the full configuration did not arrive in time.
     */
    public static PairedBridge pair(SimulatorProcess simulator) throws IOException, InterruptedException {
        BridgeImpl bridge = new BridgeImpl(BRIDGE_ID);
        LocalBridgeConnection connection = new LocalBridgeConnection(
                new LocalBridgeConnectionOptions(simulator.host(), "javaRoads", "javaRoadsDevice"));
        PairedBridge paired = new PairedBridge(bridge, connection);
        boolean ready = false;
        try {
            if (bridge.addBridgeConnection(connection) != 0) {
                return null;
            }
            connection.setBridgeConnectionCallback(paired.events);
            bridge.sync();
            bridge.getState().setUpdatedCallback(paired.states);
            if (connection.connect() != 0) {
                return null;
            }
            if (paired.events.awaitAny("LINK_BUTTON_NOT_PRESSED", "AUTHENTICATED")
                    && paired.events.count("AUTHENTICATED") == 0) {
                simulator.pressLinkButton();
            }
            ready = paired.events.await("AUTHENTICATED", 1) && paired.states.await("FULL_CONFIG", 1);
            return ready ? paired : null;
        } finally {
            if (!ready) {
                bridge.close();
            }
        }
    }

    /**
     * Replaces the listeners with the usual application listeners, an inner class and a lambda-like subclass that
     * use the bridge they listen to; they forward to this pair's recorders, which refer to no bridge. A bridge
     * dropped with such listeners must be collected all the same.
     */
    public void listenWithReferencesToTheBridge() {
        BridgeImpl listened = bridge;
        RecordingConnectionCallback heardEvents = events;
        RecordingStateCallback heardStates = states;
        connection.setBridgeConnectionCallback(new BridgeConnectionInternalCallback() {
            @Override
            public void onConnectionEvent(BridgeConnection from, ConnectionEvent event) {
                listened.getName();
                heardEvents.onConnectionEvent(from, event);
            }

            @Override
            public void onConnectionError(BridgeConnection from, List<ZubError> errors) {
                heardEvents.onConnectionError(from, errors);
            }
        });
        listened.getState().setUpdatedCallback(new BridgeStateUpdatedCallback() {
            @Override
            public void onBridgeStateUpdated(Bridge updated, BridgeStateUpdatedEvent event) {
                listened.getState().getDevices();
                heardStates.onBridgeStateUpdated(updated, event);
            }
        });
    }

    /** The Java bridge's light, or null. */
    public LightPoint light(String id) {
        return bridge.getState().getDevice(LIGHT_TYPE, id) instanceof LightPoint light ? light : null;
    }

    /** The brightness the Java bridge holds for the light, or null. */
    public Integer brightness(String id) {
        LightPoint light = light(id);
        LightState state = light == null ? null : light.getLightState();
        return state == null ? null : state.getBrightness();
    }

    public static LightState brightnessWish(int brightness) {
        LightState wish = new LightState();
        wish.setBrightness(brightness);
        return wish;
    }

    @Override
    public void close() {
        bridge.close();
    }
}
