package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ConnectionState;

/** Which internet services a bridge reaches; a member is null when the bridge did not report it. */
public class BridgeInternetServicesConfiguration {
    private ConnectionState internet;
    private ConnectionState remoteAccess;
    private ConnectionState time;
    private ConnectionState swUpdate;

    /** Services with every member null. */
    public BridgeInternetServicesConfiguration() {
    }

    /**
     * Whether the bridge reaches the internet.
     *
     * @return the state, or null
     */
    public ConnectionState getInternet() {
        return internet;
    }

    /**
     * Whether the bridge reaches the remote access service.
     *
     * @return the state, or null
     */
    public ConnectionState getRemoteAccess() {
        return remoteAccess;
    }

    /**
     * Whether the bridge reaches its time service.
     *
     * @return the state, or null
     */
    public ConnectionState getTime() {
        return time;
    }

    /**
     * Whether the bridge reaches the software update service.
     *
     * @return the state, or null
     */
    public ConnectionState getSwUpdate() {
        return swUpdate;
    }
}
