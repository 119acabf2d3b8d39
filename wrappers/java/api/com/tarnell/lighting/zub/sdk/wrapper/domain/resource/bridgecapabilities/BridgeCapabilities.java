package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources.BridgeResourceCapabilities;
import java.util.LinkedHashMap;
import java.util.Map;

/** How many objects of each kind a bridge can still hold, by the kind's number. */
public class BridgeCapabilities extends BridgeResource {
    private final Map<Integer, BridgeResourceCapabilities> capabilities = new LinkedHashMap<>();

    public BridgeCapabilities(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 112;
    }

    /** A copy of the capabilities by kind. */
    public synchronized Map<Integer, BridgeResourceCapabilities> getResourceCapabilities() {
        return new LinkedHashMap<>(capabilities);
    }

    /** The capabilities of one kind, or null. */
    public synchronized BridgeResourceCapabilities getResourceCapabilities(int type) {
        return capabilities.get(type);
    }

    synchronized void clearResourceCapabilities() {
        capabilities.clear();
    }

    synchronized void addResourceCapabilities(int type, BridgeResourceCapabilities entry) {
        capabilities.put(type, entry);
    }

    /** Asks the bridge for this list of capabilities again; this object is refreshed before the callback (may be null) runs. */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        fetchNative(type.getValue(), callback);
    }

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
