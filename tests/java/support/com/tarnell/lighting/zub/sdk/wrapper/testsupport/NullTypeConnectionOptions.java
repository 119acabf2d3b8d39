package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnectionOptions;

/** Options that answer no connection type. */
public class NullTypeConnectionOptions extends LocalBridgeConnectionOptions {
    @Override
    public BridgeConnectionType getConnectionType() {
        return null;
    }

    @Override
    public int getConnectionOptionsAsInt() {
        return 0;
    }
}
