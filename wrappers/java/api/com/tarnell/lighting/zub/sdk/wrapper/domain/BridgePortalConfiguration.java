package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.PortalConnectionState;

/** The portal part of a bridge's configuration; members the bridge did not report are null. */
public class BridgePortalConfiguration {
    private Boolean portalServices;
    private PortalConnectionState portalConnection;
    private BridgePortalState bridgePortalState;

    public BridgePortalConfiguration() {
    }

    public Boolean getPortalServices() {
        return portalServices;
    }

    public void setPortalServices(Boolean portalServices) {
        this.portalServices = portalServices;
    }

    public PortalConnectionState getPortalConnection() {
        return portalConnection;
    }

    public BridgePortalState getBridgePortalState() {
        return bridgePortalState;
    }
}
