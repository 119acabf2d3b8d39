package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedEvent;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;

/** Records the bridge-state events it hears, whether each came with a bridge, and the most calls at once. */
public class RecordingStateCallback extends BridgeStateUpdatedCallback {
    private record Heard(String name, boolean withBridge) {
    }

    private final RecordedCalls<Heard> events = new RecordedCalls<>(Heard::name);

    @Override
    public void onBridgeStateUpdated(Bridge bridge, BridgeStateUpdatedEvent event) {
        events.enter();
        try {
            events.add(new Heard(event.name(), bridge != null));
        } finally {
            events.leave();
        }
    }

    /** Waits up to 30 s until the event was heard at least times times. */
    public boolean await(String name, int times) throws InterruptedException {
        return events.await(name, times);
    }

    /** Waits up to limitMs until at least count events were heard. */
    public boolean awaitSize(int count, long limitMs) throws InterruptedException {
        return events.awaitSize(count, limitMs);
    }

    public int count(String name) {
        return events.count(name);
    }

    public int size() {
        return events.size();
    }

    /** Whether the event at index came with a bridge. */
    public boolean hadBridge(int index) {
        return events.get(index).withBridge();
    }

    public int maxRunning() {
        return events.maxRunning();
    }
}
