package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.List;

/** The names of the time zones a bridge knows. */
public class TimeZones extends BridgeResource {
    private List<String> timeZones = new ArrayList<>();

    /**
     * The time zones of a bridge, none listed yet.
     *
     * @param sessionKey the key of the bridge the list belongs to (the bridge's {@code getSessionKey()}); 0 for none
     */
    public TimeZones(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 111
     */
    @Override
    public int getDomainType() {
        return 111;
    }

    /**
     * The names of the time zones the bridge knows, such as "Europe/Amsterdam".
     *
     * @return a copy
     */
    public synchronized List<String> getTimeZones() {
        return new ArrayList<>(timeZones);
    }

    synchronized void setTimeZones(byte[][] names) {
        List<String> made = new ArrayList<>();
        if (names != null) {
            for (byte[] name : names) {
                if (name != null) {
                    made.add(NativeTools.BytesToString(name));
                }
            }
        }
        timeZones = made;
    }

    /**
     * Asks the bridge for its time zones again; this object is refreshed in place before the callback runs,
     * which a bridge state counts as an edit of it.
     *
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread, after this object was refreshed; may be null
     */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        edited();
        fetchNative(type.getValue(), callback);
    }

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
