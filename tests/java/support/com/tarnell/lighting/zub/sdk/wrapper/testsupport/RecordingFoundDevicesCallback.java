package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.FoundDevicesInternalCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/** Counts the events of a device search, and the devices and null devices it was given. */
public class RecordingFoundDevicesCallback extends FoundDevicesInternalCallback {
    private final CountDownLatch finished = new CountDownLatch(1);
    private final AtomicInteger foundEvents = new AtomicInteger();
    private final AtomicInteger devices = new AtomicInteger();
    private final AtomicInteger nullDevices = new AtomicInteger();
    private final AtomicInteger finishedEvents = new AtomicInteger();

    @Override
    public void onDevicesFound(Bridge bridge, List<Device> found, List<ZubError> errors) {
        foundEvents.incrementAndGet();
        devices.addAndGet(found.size());
        nullDevices.addAndGet((int) found.stream().filter(d -> d == null).count());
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
}
