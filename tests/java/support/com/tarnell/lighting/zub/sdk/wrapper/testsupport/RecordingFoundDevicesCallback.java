package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.FoundDevicesInternalCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/** Counts the events of a device search and the devices and null devices it was given, and keeps their identifiers. */
public class RecordingFoundDevicesCallback extends FoundDevicesInternalCallback {
    private final CountDownLatch finished = new CountDownLatch(1);
    private final AtomicInteger foundEvents = new AtomicInteger();
    private final AtomicInteger devices = new AtomicInteger();
    private final AtomicInteger nullDevices = new AtomicInteger();
    private final AtomicInteger finishedEvents = new AtomicInteger();
    private final List<String> identifiers = new ArrayList<>();

    @Override
    public void onDevicesFound(Bridge bridge, List<Device> found, List<ZubError> errors) {
        foundEvents.incrementAndGet();
        devices.addAndGet(found.size());
        nullDevices.addAndGet((int) found.stream().filter(d -> d == null).count());
        synchronized (identifiers) {
            found.stream().filter(d -> d != null).forEach(d -> identifiers.add(d.getIdentifier()));
        }
    }

    @Override
    public void onDeviceSearchFinished(Bridge bridge, List<ZubError> errors) {
        finishedEvents.incrementAndGet();
        finished.countDown();
    }

    public boolean awaitFinished() throws InterruptedException {
        return finished.await(30, TimeUnit.SECONDS);
    }

    public int foundEvents() {
        return foundEvents.get();
    }

    public int devices() {
        return devices.get();
    }

    public int nullDevices() {
        return nullDevices.get();
    }

    public int finishedEvents() {
        return finishedEvents.get();
    }

    /** The identifiers of the devices found, in order, joined by spaces. */
    public String identifiers() {
        synchronized (identifiers) {
            return String.join(" ", identifiers);
        }
    }
}
