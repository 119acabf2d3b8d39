package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;

/**
 * Hears which part of a bridge's state a refresh updated (set with
 * {@code BridgeState.setUpdatedCallback}): called on library threads, one call at a time per bridge, after the Java
 * bridge was refreshed. The bridge keeps its listener; the listener may refer to the bridge without keeping it
 * alive.
 */
public abstract class BridgeStateUpdatedCallback {
    /**
     * A part of the state was refreshed.
     *
     * @param bridge the refreshed bridge; null once the bridge was closed
     * @param event which part
     */
    public abstract void onBridgeStateUpdated(Bridge bridge, BridgeStateUpdatedEvent event);

    /**
     * Called by the library; forwards to {@link #onBridgeStateUpdated}.
     *
     * @param bridge the bridge, or null
     * @param event the event
     */
    public void onInternalBridgeStateUpdated(Bridge bridge, BridgeStateUpdatedEvent event) {
        onBridgeStateUpdated(bridge, event);
    }
}
