package com.tarnell.lighting.zub.sdk.wrapper.bench;

import com.tarnell.lighting.zub.sdk.wrapper.connection.HttpMonitorCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ZubHTTPRequest;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ZubHTTPResponse;
import java.util.concurrent.atomic.AtomicLong;

/** An HTTP monitor observer that only counts what it is told, for the benchmarks. */
public final class CountingMonitor implements HttpMonitorCallback {
    private final AtomicLong calls = new AtomicLong();

    @Override
    public void onRequestPerformed(ZubHTTPRequest request, int result) {
        calls.incrementAndGet();
    }

    @Override
    public void onResponseReceived(ZubHTTPResponse response) {
        calls.incrementAndGet();
    }

    /** Requests and answers seen so far. */
    public long getCalls() {
        return calls.get();
    }
}
