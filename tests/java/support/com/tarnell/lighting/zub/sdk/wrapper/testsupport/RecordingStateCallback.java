package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedEvent;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState;

/**
 * Records the bridge-state events it hears, whether each came with a bridge, and the most calls at once; can
 * replace itself as the state's listener inside its first event.
 */
public class RecordingStateCallback extends BridgeStateUpdatedCallback {
    private record Heard(String name, boolean withBridge) {
    }

    private final RecordedCalls<Heard> events = new RecordedCalls<>(Heard::name);
    private volatile BridgeState replaceIn;
    private volatile BridgeStateUpdatedCallback replacement;
    private volatile boolean replaced;

    @Override
    public void onBridgeStateUpdated(Bridge bridge, BridgeStateUpdatedEvent event) {
        events.enter();
        try {
            BridgeState state = replaceIn;
            if (state != null) {
                replaceIn = null;
                state.setUpdatedCallback(replacement);
                replaced = true;
            }
            events.add(new Heard(event.name(), bridge != null));
        } finally {
            events.leave();
        }
    }

    /** Inside the next event, sets next as state's listener in its place. */
    public void replaceOnFirstEvent(BridgeState state, BridgeStateUpdatedCallback next) {
        replacement = next;
        replaceIn = state;
    }

    /** Whether the replacement of replaceOnFirstEvent returned. */
    public boolean replaced() {
        return replaced;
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

    public int callingThreadCount() {
        return events.callingThreadCount();
    }

    public Thread lastCallingThread() {
        return events.lastCallingThread();
    }
}
