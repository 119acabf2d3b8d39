package com.tarnell.lighting.zub.sdk.wrapper.domain;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNotNull;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.HeartbeatManager;
import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnectionOptions;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ZubHTTPRequest;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.Probe;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.RecordingConnectionCallback;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.RecordingRequestCallback;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.RecordingStateCallback;
import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.net.HttpURLConnection;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import org.junit.jupiter.api.Test;

/** A Java bridge session against the bundled simulator, started as its own process on loopback. */
class BridgeSessionTest {
    private static final String BRIDGE_ID = "00AA11FFFEBB22CC";  // the simulator's small model

    @Test
    void pairsByLinkButtonChangesALightPollsAndDisconnects() throws Exception {
        Probe.setStorageLocation(":memory:");
        Process simulator = new ProcessBuilder(System.getProperty("zubsdk.simulator")).redirectErrorStream(true).start();
        try {
            BufferedReader output = new BufferedReader(
                    new InputStreamReader(simulator.getInputStream(), StandardCharsets.UTF_8));
            String first = output.readLine();
            assertNotNull(first);
            String host = first.substring(first.indexOf("http://") + "http://".length()).trim();

            BridgeImpl bridge = new BridgeImpl(BRIDGE_ID);
            try {
                LocalBridgeConnection connection = new LocalBridgeConnection(
                        new LocalBridgeConnectionOptions(host, "javaApp", "javaDevice"));
                assertEquals(0, bridge.addBridgeConnection(connection));
                RecordingConnectionCallback events = new RecordingConnectionCallback();
                RecordingStateCallback states = new RecordingStateCallback();
                connection.setBridgeConnectionCallback(events);
                bridge.sync();
                bridge.getState().setUpdatedCallback(states);
                assertEquals(0, connection.connect());

                assertTrue(events.await("LINK_BUTTON_NOT_PRESSED", 1));
                assertEquals("LocalBridgeConnection",
                        events.last("LINK_BUTTON_NOT_PRESSED").connectionClass());
                pressLinkButton(host);
                assertTrue(events.await("AUTHENTICATED", 1));
                assertTrue(states.await("FULL_CONFIG", 1));
                assertNotNull(bridge.getState().getDevice(202, "1"));

                RecordingRequestCallback answer = new RecordingRequestCallback();
                ZubHTTPRequest request = connection.doPut("/lights/1/state", "{\"on\":false}", answer);
                assertNotNull(request);
                assertTrue(answer.await());
                assertEquals(200, answer.getResponse().getStatusCode());

                HeartbeatManager manager = connection.getHeartbeatManager();
                assertNotNull(manager);
                assertEquals(0, manager.startHeartbeat(2, 1000));
                assertEquals(0, manager.performOneHeartbeat(2));
                assertEquals(0, manager.stopHeartbeat(2));

                bridge.disconnect(BridgeConnectionType.LOCAL);
                assertTrue(events.await("DISCONNECTED", 1));
                assertEquals(1, events.maxRunning());
            } finally {
                bridge.close();
                Probe.waitForSessionCleanup();
            }
        } finally {
            simulator.destroy();
            simulator.waitFor();
        }
    }

    private static void pressLinkButton(String host) throws Exception {
        HttpURLConnection press = (HttpURLConnection) URI.create("http://" + host + "/sim/linkbutton").toURL()
                .openConnection();
        press.setRequestMethod("POST");
        press.setDoOutput(true);
        press.getOutputStream().close();
        assertEquals(200, press.getResponseCode());
        press.disconnect();
    }
}
