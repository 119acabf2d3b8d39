package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;

/**
 * Hears which part of a bridge's state was refreshed, on library threads one call at a time per bridge,
 * after the Java bridge was refreshed. bridge is null once the bridge was closed.
 */
public abstract class BridgeStateUpdatedCallback {
    public abstract void onBridgeStateUpdated(Bridge bridge, BridgeStateUpdatedEvent event);

    /** Called by the library. */
    public void onInternalBridgeStateUpdated(Bridge bridge, BridgeStateUpdatedEvent event) {
        onBridgeStateUpdated(bridge, event);
    }
}
