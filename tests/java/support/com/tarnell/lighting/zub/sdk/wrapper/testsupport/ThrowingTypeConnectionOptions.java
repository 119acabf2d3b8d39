package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnectionOptions;

/** Options whose connection type cannot be read: asking for it throws. */
public class ThrowingTypeConnectionOptions extends LocalBridgeConnectionOptions {
    @Override
    public BridgeConnectionType getConnectionType() {
        throw new IllegalStateException("no connection type");
    }

    @Override
    public int getConnectionOptionsAsInt() {
        return 0;
    }
}
