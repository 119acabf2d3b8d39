package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.discovery.BridgeDiscoveryCallback;
import com.tarnell.lighting.zub.sdk.wrapper.discovery.BridgeDiscoveryResult;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import java.util.ArrayList;
import java.util.List;

/** Records every report of a search: how many came, the last results and code, and the reporting thread. */
public class RecordingDiscoveryCallback extends BridgeDiscoveryCallback {
    private int reports;
    private List<BridgeDiscoveryResult> results = new ArrayList<>();
    private ReturnCode code;
    private boolean listWasNull;

    @Override
    public void onInternalFinished(List<?> list, ReturnCode returnCode) {
        synchronized (this) {
            listWasNull = list == null;
        }
        super.onInternalFinished(list, returnCode);
    }

    @Override
    public synchronized void onFinished(List<BridgeDiscoveryResult> found, ReturnCode returnCode) {
        results = found;
        code = returnCode;
        ++reports;
        notifyAll();
    }

    /** Waits at most timeoutMs for count reports in all. */
    public synchronized boolean awaitReports(int count, long timeoutMs) throws InterruptedException {
        long end = System.nanoTime() + timeoutMs * 1_000_000L;
        while (reports < count) {
            long left = (end - System.nanoTime()) / 1_000_000L;
            if (left <= 0) {
                return false;
            }
            wait(left);
        }
        return true;
    }

    public synchronized int getReports() {
        return reports;
    }

    public synchronized int getResultCount() {
        return results.size();
    }

    public synchronized String getResultIp(int index) {
        return results.get(index).getIpAddress();
    }

    public synchronized String getResultId(int index) {
        return results.get(index).getUniqueId();
    }

    /** The last code; null before any report. */
    public synchronized ReturnCode getCode() {
        return code;
    }

    public synchronized boolean listWasNull() {
        return listWasNull;
    }
}
