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

    /**
     * The capabilities of a bridge, none listed yet.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public BridgeCapabilities(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 112
     */
    @Override
    public int getDomainType() {
        return 112;
    }

    /**
     * The capabilities by kind (202 lights, 203 sensors, 102 groups, 103 scenes, 104 rules, 107 schedules, 110
     * resource links, ...).
     *
     * @return a copy of the map
     */
    public synchronized Map<Integer, BridgeResourceCapabilities> getResourceCapabilities() {
        return new LinkedHashMap<>(capabilities);
    }

    /**
     * The capabilities of one kind.
     *
     * @param type the kind's number
     * @return the capabilities, or null when the bridge reported none for it
     */
    public synchronized BridgeResourceCapabilities getResourceCapabilities(int type) {
        return capabilities.get(type);
    }

    synchronized void clearResourceCapabilities() {
        capabilities.clear();
    }

    synchronized void addResourceCapabilities(int type, BridgeResourceCapabilities entry) {
        capabilities.put(type, entry);
    }

    /**
     * Asks the bridge for its capabilities again; this object is refreshed in place before the callback runs,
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
