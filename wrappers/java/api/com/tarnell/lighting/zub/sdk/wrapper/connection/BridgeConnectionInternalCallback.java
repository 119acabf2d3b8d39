package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import java.util.List;

/**
 * The listener of a bridge's connections (set with {@link BridgeConnection#setBridgeConnectionCallback}):
 * called on library threads, one call at a time per bridge, after the Java bridge was refreshed. Return promptly:
 * a connection waits at most a second for each call before it goes on. The bridge keeps its listener; the
 * listener may refer to the bridge without keeping it alive.
 */
public abstract class BridgeConnectionInternalCallback {
    /**
     * Something happened to a connection.
     *
     * @param connection a new object describing the connection (null when it cannot be described)
     * @param event what happened
     */
    public abstract void onConnectionEvent(BridgeConnection connection, ConnectionEvent event);

    /**
     * A connection met errors (refused requests, unreachable bridge, portal faults).
     *
     * @param connection a new object describing the connection, or null
     * @param errors the errors
     */
    public abstract void onConnectionError(BridgeConnection connection, List<ZubError> errors);

    /**
     * Called by the library; forwards to {@link #onConnectionEvent}.
     *
     * @param connection the connection, or null
     * @param event the event
     */
    public void onInternalConnectionEvent(BridgeConnection connection, ConnectionEvent event) {
        onConnectionEvent(connection, event);
    }

    /**
     * Called by the library; forwards to {@link #onConnectionError}.
     *
     * @param connection the connection, or null
     * @param errors the errors, as the library hands them
     */
    public void onInternalConnectionError(BridgeConnection connection, List<?> errors) {
        onConnectionError(connection, BridgeResponseCallback.typed(errors, ZubError.class));
    }
}
