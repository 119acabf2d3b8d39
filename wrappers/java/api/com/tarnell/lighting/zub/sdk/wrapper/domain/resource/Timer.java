package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import java.util.Date;

/** A timer: a schedule that runs once after a delay from its start time. */
public class Timer extends Schedule {
    private Date startTime;

    /**
     * A timer with every schedule member of a schedule; the schedule counts as edited (see {@link
     * Schedule#Schedule(Schedule)}).
     *
     * @param schedule the schedule copied
     */
    public Timer(Schedule schedule) {
        super(schedule);
    }

    /**
     * The kind of resource.
     *
     * @return 108
     */
    @Override
    public int getDomainType() {
        return 108;
    }

    /**
     * When the timer was started; it runs its delay from then.
     *
     * @return the time, or null
     */
    public Date getStartTime() {
        return startTime == null ? null : new Date(startTime.getTime());
    }

    /**
     * Asks the bridge for this timer again; this object is refreshed in place before the callback runs,
     * which a bridge state counts as an edit of it.
     *
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread, after this object was refreshed; may be null
     */
    @Override
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        edited();
        fetchNative(type.getValue(), callback);
    }

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
