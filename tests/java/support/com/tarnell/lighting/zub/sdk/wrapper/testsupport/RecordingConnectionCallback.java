package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionInternalCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ConnectionEvent;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeImpl;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * Records the connection events and errors it hears (the event, the class of the connection object, the
 * refreshed bridge's name), the most calls it saw running at once, and can close a bridge inside its first
 * event.
 */
public class RecordingConnectionCallback extends BridgeConnectionInternalCallback {
    /** One recorded event. */
    public record Event(String name, String connectionClass, String bridgeName, long connectionKey,
            boolean connectionHasOptions, boolean connectionHasHeartbeat) {
    }

    private final List<Event> events = new ArrayList<>();
    private final AtomicInteger running = new AtomicInteger();
    private final AtomicInteger maxRunning = new AtomicInteger();
    private int errorCalls;
    private int errors;
    private volatile BridgeImpl closeOnFirstEvent;
    private volatile boolean closeReturned;

    @Override
    public void onConnectionEvent(BridgeConnection connection, ConnectionEvent event) {
        enter();
        try {
            BridgeImpl toClose = closeOnFirstEvent;
            if (toClose != null) {
                closeOnFirstEvent = null;
                toClose.close();
                closeReturned = true;
            }
            String bridgeName = null;
            Bridge bridge = connection == null ? null : connection.getBridge();
            if (bridge instanceof BridgeImpl) {
                bridgeName = ((BridgeImpl) bridge).getName();
            }
            Event recorded = new Event(event.name(), connection == null ? null : connection.getClass().getSimpleName(),
                    bridgeName, connection == null ? 0 : connection.getSessionKey(),
                    connection != null && connection.getBridgeConnectionOptions() != null,
                    connection != null && connection.getHeartbeatManager() != null);
            synchronized (events) {
                events.add(recorded);
                events.notifyAll();
            }
        } finally {
            running.decrementAndGet();
        }
    }

    @Override
    public void onConnectionError(BridgeConnection connection, List<ZubError> errorList) {
        enter();
        try {
            synchronized (events) {
                errorCalls++;
                errors += errorList.size();
                events.notifyAll();
            }
        } finally {
            running.decrementAndGet();
        }
    }

    /** Counts the call as running; a yield gives an overlapping call its chance to show. */
    private void enter() {
        int now = running.incrementAndGet();
        maxRunning.accumulateAndGet(now, Math::max);
        Thread.yield();
    }

    public void closeOnFirstEvent(BridgeImpl bridge) {
        closeOnFirstEvent = bridge;
    }

    public boolean closeReturned() {
        return closeReturned;
    }

    /** Waits up to 30 s until the event was heard at least times times. */
    public boolean await(String name, int times) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
        synchronized (events) {
            while (count(name) < times) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return false;
                }
                TimeUnit.NANOSECONDS.timedWait(events, left);
            }
            return true;
        }
    }

    /** Waits up to 30 s until one of the events was heard. */
    public boolean awaitAny(String... names) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
        synchronized (events) {
            while (true) {
                for (String name : names) {
                    if (count(name) > 0) {
                        return true;
                    }
                }
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return false;
                }
                TimeUnit.NANOSECONDS.timedWait(events, left);
            }
        }
    }

    /** Waits up to 30 s until the events heard from position after on hold first and, later, one of then. */
    public boolean awaitInOrder(int after, String first, String... then) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
        synchronized (events) {
            while (!inOrder(after, first, then)) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return false;
                }
                TimeUnit.NANOSECONDS.timedWait(events, left);
            }
            return true;
        }
    }

    private boolean inOrder(int after, String first, String... then) {
        for (int i = after; i < events.size(); ++i) {
            if (events.get(i).name().equals(first)) {
                for (int j = i + 1; j < events.size(); ++j) {
                    for (String name : then) {
                        if (events.get(j).name().equals(name)) {
                            return true;
                        }
                    }
                }
                return false;
            }
        }
        return false;
    }

    /** Waits up to 30 s until at least count events were heard. */
    public boolean awaitSize(int count) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
        synchronized (events) {
            while (events.size() < count) {
                long left = deadline - System.nanoTime();
                if (left <= 0) {
                    return false;
                }
                TimeUnit.NANOSECONDS.timedWait(events, left);
            }
            return true;
        }
    }

    public int count(String name) {
        synchronized (events) {
            return (int) events.stream().filter(e -> e.name().equals(name)).count();
        }
    }

    /** The names of the events heard, in order, for failure messages. */
    public String names() {
        synchronized (events) {
            StringBuilder joined = new StringBuilder();
            for (Event event : events) {
                joined.append(event.name()).append(' ');
            }
            return joined.toString() + "errors " + errorCalls;
        }
    }

    public int size() {
        synchronized (events) {
            return events.size();
        }
    }

    /** The last event of this name, or null. */
    public Event last(String name) {
        synchronized (events) {
            for (int i = events.size() - 1; i >= 0; i--) {
                if (events.get(i).name().equals(name)) {
                    return events.get(i);
                }
            }
            return null;
        }
    }

    public int errorCalls() {
        synchronized (events) {
            return errorCalls;
        }
    }

    public int maxRunning() {
        return maxRunning.get();
    }
}
