package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import java.util.ArrayList;
import java.util.List;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.BooleanSupplier;
import java.util.function.Function;
import java.util.function.Supplier;

/**
 * What a recording listener heard, in order, with timed waits (30 s unless given) for them, the most listener
 * calls it saw running at once and the Java threads the calls came on. Counters a listener keeps beside its events change through
 * {@link #update}, so waiters wake for them too. Thread-safe.
 */
public final class RecordedCalls<T> {
    private static final long WAIT_NANOS = TimeUnit.SECONDS.toNanos(30);

    private final List<T> heard = new ArrayList<>();
    private final Function<T, String> nameOf;
    private final AtomicInteger running = new AtomicInteger();
    private final AtomicInteger maxRunning = new AtomicInteger();
    private final Set<Thread> callingThreads = ConcurrentHashMap.newKeySet();
    private volatile Thread lastCallingThread;

    /** nameOf: the name an event is counted and found by. */
    public RecordedCalls(Function<T, String> nameOf) {
        this.nameOf = nameOf;
    }

    /** Counts a listener call as running; a yield gives an overlapping call its chance to show. */
    public void enter() {
        Thread current = Thread.currentThread();
        callingThreads.add(current);
        lastCallingThread = current;
        int now = running.incrementAndGet();
        maxRunning.accumulateAndGet(now, Math::max);
        Thread.yield();
    }

    public void leave() {
        running.decrementAndGet();
    }

    public int maxRunning() {
        return maxRunning.get();
    }

    /** How many Java threads the calls came on (an attached native thread is one for as long as it stays). */
    public int callingThreadCount() {
        return callingThreads.size();
    }

    /** The Java thread of the latest call, or null before the first. */
    public Thread lastCallingThread() {
        return lastCallingThread;
    }

    public synchronized void add(T event) {
        heard.add(event);
        notifyAll();
    }

    /** Runs change under this record's lock and wakes the waiters. */
    public synchronized void update(Runnable change) {
        change.run();
        notifyAll();
    }

    /** Runs read under this record's lock. */
    public synchronized <R> R read(Supplier<R> read) {
        return read.get();
    }

    /** Waits until the event was heard at least times times. */
    public boolean await(String name, int times) throws InterruptedException {
        return awaitUntil(() -> count(name) >= times, WAIT_NANOS);
    }

    /** Waits until at least count events were heard. */
    public boolean awaitSize(int count) throws InterruptedException {
        return awaitSize(count, TimeUnit.NANOSECONDS.toMillis(WAIT_NANOS));
    }

    /** Waits up to limitMs until at least count events were heard. */
    public boolean awaitSize(int count, long limitMs) throws InterruptedException {
        return awaitUntil(() -> heard.size() >= count, TimeUnit.MILLISECONDS.toNanos(limitMs));
    }

    /** Waits until one of the events was heard. */
    public boolean awaitAny(String... names) throws InterruptedException {
        return awaitUntil(() -> {
            for (String name : names) {
                if (count(name) > 0) {
                    return true;
                }
            }
            return false;
        }, WAIT_NANOS);
    }

    /** Waits until the events heard from position after on hold first and, later, one of then. */
    public boolean awaitInOrder(int after, String first, String... then) throws InterruptedException {
        return awaitUntil(() -> inOrder(after, first, then), WAIT_NANOS);
    }

    private boolean inOrder(int after, String first, String... then) {
        for (int i = after; i < heard.size(); ++i) {
            if (nameOf.apply(heard.get(i)).equals(first)) {
                for (int j = i + 1; j < heard.size(); ++j) {
                    for (String name : then) {
                        if (nameOf.apply(heard.get(j)).equals(name)) {
                            return true;
                        }
                    }
                }
                return false;
            }
        }
        return false;
    }

    private synchronized boolean awaitUntil(BooleanSupplier done, long limitNanos) throws InterruptedException {
        long deadline = System.nanoTime() + limitNanos;
        while (!done.getAsBoolean()) {
            long left = deadline - System.nanoTime();
            if (left <= 0) {
                return false;
            }
            TimeUnit.NANOSECONDS.timedWait(this, left);
        }
        return true;
    }

    public synchronized int count(String name) {
        return (int) heard.stream().filter(e -> nameOf.apply(e).equals(name)).count();
    }

    public synchronized int size() {
        return heard.size();
    }

    public synchronized T get(int index) {
        return heard.get(index);
    }

    /** The last event of this name, or null. */
    public synchronized T last(String name) {
        for (int i = heard.size() - 1; i >= 0; i--) {
            if (nameOf.apply(heard.get(i)).equals(name)) {
                return heard.get(i);
            }
        }
        return null;
    }

    /** The names of the events heard, in order, each followed by a space. */
    public synchronized String names() {
        StringBuilder joined = new StringBuilder();
        for (T event : heard) {
            joined.append(nameOf.apply(event)).append(' ');
        }
        return joined.toString();
    }
}
