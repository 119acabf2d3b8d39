package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import java.io.IOException;
import java.lang.ref.ReferenceQueue;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.TimeUnit;
import java.util.function.IntPredicate;
import java.util.stream.Stream;

/** The threads of this process as the kernel lists them: the VM's and every thread the library started. */
public final class NativeThreads {
    private NativeThreads() {
    }

    /** The number of threads alive now; -1 where /proc cannot be read. */
    public static int count() {
        try (Stream<Path> tasks = Files.list(Path.of("/proc/self/task"))) {
            return (int) tasks.count();
        } catch (IOException e) {
            return -1;
        }
    }

    /**
     * Waits until the thread count meets wanted, asking for a collection between looks (threads end as their
     * owners are destroyed, which nothing signals here); the last count, whether it met wanted or not.
     */
    public static int awaitCount(IntPredicate wanted, long limitMs) throws InterruptedException {
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(limitMs);
        ReferenceQueue<Object> pause = new ReferenceQueue<>();
        int now = count();
        while (!wanted.test(now) && System.nanoTime() < deadline) {
            System.gc();
            pause.remove(100);  // a timed wait on a queue nothing fills
            now = count();
        }
        return now;
    }
}
