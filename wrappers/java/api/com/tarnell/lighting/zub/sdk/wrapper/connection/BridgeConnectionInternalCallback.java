package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import java.util.List;

/**
 * The listener of a bridge's connections, called on library threads one call at a time per bridge. Return
 * promptly: a connection waits at most a second for each call before it goes on with the next.
 */
public abstract class BridgeConnectionInternalCallback {
    /** connection is a new object describing the connection (null when it cannot be described). */
    public abstract void onConnectionEvent(BridgeConnection connection, ConnectionEvent event);

    public abstract void onConnectionError(BridgeConnection connection, List<ZubError> errors);

    /** Called by the library. */
    public void onInternalConnectionEvent(BridgeConnection connection, ConnectionEvent event) {
        onConnectionEvent(connection, event);
    }

    /** Called by the library. */
    public void onInternalConnectionError(BridgeConnection connection, List<?> errors) {
        onConnectionError(connection, BridgeResponseCallback.typed(errors, ZubError.class));
    }
}
