package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;

/** A Java copy of a bridge's state, refreshed from the native bridge. */
public class BridgeState {
    private final long sessionKey;

    public BridgeState(long sessionKey) {
        this.sessionKey = sessionKey;
    }

    public long getSessionKey() {
        return sessionKey;
    }

    /** The device of this type number and identifier; null when the state holds none. */
    public Device getDevice(int type, String identifier) {
        return null;
    }
}
