package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence.PresenceSensor;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** A presence sensor that lets a test wait until the library has refreshed it (which sets its sub-type). */
public class WatchedPresenceSensor extends PresenceSensor {
    private final CountDownLatch refreshed = new CountDownLatch(1);

    public WatchedPresenceSensor(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public void setSensorSubTypeFromInt(int subType) {
        super.setSensorSubTypeFromInt(subType);
        refreshed.countDown();
    }

    /** Waits up to 30 s for the first refresh. */
    public boolean awaitRefresh() throws InterruptedException {
        return refreshed.await(30, TimeUnit.SECONDS);
    }
}
