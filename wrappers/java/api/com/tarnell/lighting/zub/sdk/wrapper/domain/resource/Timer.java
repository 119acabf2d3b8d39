package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import java.util.Date;

/** A timer: a schedule that runs once after a delay from its start time. */
public class Timer extends Schedule {
    private Date startTime;

    /** A timer with every schedule member of schedule. */
    public Timer(Schedule schedule) {
        super(schedule);
    }

    @Override
    public int getDomainType() {
        return 108;
    }

    public Date getStartTime() {
        return startTime == null ? null : new Date(startTime.getTime());
    }

    /** Asks the bridge for this timer again; this object is refreshed before the callback (may be null) runs. */
    @Override
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        fetchNative(type.getValue(), callback);
    }

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
