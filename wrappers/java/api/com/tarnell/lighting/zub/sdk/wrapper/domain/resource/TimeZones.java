package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.List;

/** The names of the time zones a bridge knows. */
public class TimeZones extends BridgeResource {
    private List<String> timeZones = new ArrayList<>();

    public TimeZones(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 111;
    }

    /** A copy of the names. */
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

    /** Asks the bridge for this list of time zones again; this object is refreshed before the callback (may be null) runs. */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        fetchNative(type.getValue(), callback);
    }

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
