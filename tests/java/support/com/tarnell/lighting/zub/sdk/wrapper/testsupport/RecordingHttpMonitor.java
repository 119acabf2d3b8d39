package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.HttpMonitor;
import com.tarnell.lighting.zub.sdk.wrapper.connection.HttpMonitorCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ZubHTTPRequest;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ZubHTTPResponse;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * Records what the HTTP monitor delivers as lines ("METHOD url body result", "status body"). When
 * handleToDrop is set, the first request delivery unregisters that handle and registers a new monitor.
 */
public class RecordingHttpMonitor implements HttpMonitorCallback {
    private final List<String> lines = new ArrayList<>();
    public volatile long handleToDrop;
    public volatile long replacementHandle;

    @Override
    public void onRequestPerformed(ZubHTTPRequest request, int result) {
        synchronized (lines) {
            lines.add(request.getMethod() + " " + request.getUrl() + " " + text(request.getBody()) + " " + result);
        }
        long drop = handleToDrop;
        if (drop != 0) {
            handleToDrop = 0;
            HttpMonitor.unregisterCallback(drop);
            replacementHandle = HttpMonitor.registerCallback(new RecordingHttpMonitor());
        }
    }

    @Override
    public void onResponseReceived(ZubHTTPResponse response) {
        synchronized (lines) {
            lines.add(response.getStatusCode() + " " + text(response.getBody()));
        }
    }

    /** The lines so far, joined by new lines. */
    public String lines() {
        synchronized (lines) {
            return String.join("\n", lines);
        }
    }

    private static String text(byte[] bytes) {
        return bytes == null ? "(null)" : new String(bytes, StandardCharsets.UTF_8);
    }
}
