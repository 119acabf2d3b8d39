package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionInternalCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ConnectionEvent;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeImpl;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import java.util.List;

/**
 * Records the connection events and errors it hears (the event, the class of the connection object, the
 * refreshed bridge's name), the most calls it saw running at once, and can close a bridge or replace itself as a
 * connection's listener inside its first event.
 */
public class RecordingConnectionCallback extends BridgeConnectionInternalCallback {
    /** One recorded event. */
    public record Event(String name, String connectionClass, String bridgeName, long connectionKey,
            boolean connectionHasOptions, boolean connectionHasHeartbeat) {
    }

    private final RecordedCalls<Event> events = new RecordedCalls<>(Event::name);
    private int errorCalls; // guarded by events' lock
    private int errors; // guarded by events' lock
    private volatile BridgeImpl closeOnFirstEvent;
    private volatile boolean closeReturned;
    private volatile BridgeConnection replaceIn;
    private volatile BridgeConnectionInternalCallback replacement;
    private volatile boolean replaced;

    @Override
    public void onConnectionEvent(BridgeConnection connection, ConnectionEvent event) {
        events.enter();
        try {
            BridgeImpl toClose = closeOnFirstEvent;
            if (toClose != null) {
                closeOnFirstEvent = null;
                toClose.close();
                closeReturned = true;
            }
            BridgeConnection replaceFor = replaceIn;
            if (replaceFor != null) {
                replaceIn = null;
                replaceFor.setBridgeConnectionCallback(replacement);
                replaced = true;
            }
            String bridgeName = null;
            Bridge bridge = connection == null ? null : connection.getBridge();
            if (bridge instanceof BridgeImpl) {
                bridgeName = ((BridgeImpl) bridge).getName();
            }
            events.add(new Event(event.name(), connection == null ? null : connection.getClass().getSimpleName(),
                    bridgeName, connection == null ? 0 : connection.getSessionKey(),
                    connection != null && connection.getBridgeConnectionOptions() != null,
                    connection != null && connection.getHeartbeatManager() != null));
        } finally {
            events.leave();
        }
    }

    @Override
    public void onConnectionError(BridgeConnection connection, List<ZubError> errorList) {
        events.enter();
        try {
            events.update(() -> {
                errorCalls++;
                errors += errorList.size();
            });
        } finally {
            events.leave();
        }
    }

    public void closeOnFirstEvent(BridgeImpl bridge) {
        closeOnFirstEvent = bridge;
    }

    public boolean closeReturned() {
        return closeReturned;
    }

    /** Inside the next event, sets next as connection's listener in its place. */
    public void replaceOnFirstEvent(BridgeConnection connection, BridgeConnectionInternalCallback next) {
        replacement = next;
        replaceIn = connection;
    }

    /** Whether the replacement of replaceOnFirstEvent returned. */
    public boolean replaced() {
        return replaced;
    }

    /** Waits up to 30 s until the event was heard at least times times. */
    public boolean await(String name, int times) throws InterruptedException {
        return events.await(name, times);
    }

    /** Waits up to 30 s until one of the events was heard. */
    public boolean awaitAny(String... names) throws InterruptedException {
        return events.awaitAny(names);
    }

    /** Waits up to 30 s until the events heard from position after on hold first and, later, one of then. */
    public boolean awaitInOrder(int after, String first, String... then) throws InterruptedException {
        return events.awaitInOrder(after, first, then);
    }

    /** Waits up to 30 s until at least count events were heard. */
    public boolean awaitSize(int count) throws InterruptedException {
        return events.awaitSize(count);
    }

    public int count(String name) {
        return events.count(name);
    }

    /** The names of the events heard, in order, for failure messages. */
    public String names() {
        return events.names() + "errors " + errorCalls();
    }

    public int size() {
        return events.size();
    }

    /** The last event of this name, or null. */
    public Event last(String name) {
        return events.last(name);
    }

    public int errorCalls() {
        return events.read(() -> errorCalls);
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
