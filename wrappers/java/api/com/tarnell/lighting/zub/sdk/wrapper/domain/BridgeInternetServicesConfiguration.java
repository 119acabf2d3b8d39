package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ConnectionState;

/** Which internet services a bridge reaches; a member is null when the bridge did not report it. */
public class BridgeInternetServicesConfiguration {
    private ConnectionState internet;
    private ConnectionState remoteAccess;
    private ConnectionState time;
    private ConnectionState swUpdate;

    public BridgeInternetServicesConfiguration() {
    }

    public ConnectionState getInternet() {
        return internet;
    }

    public ConnectionState getRemoteAccess() {
        return remoteAccess;
    }

    public ConnectionState getTime() {
        return time;
    }

    public ConnectionState getSwUpdate() {
        return swUpdate;
    }
}
