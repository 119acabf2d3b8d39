package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.PortalConnectionState;

/** The portal part of a bridge's configuration; members the bridge did not report are null. */
public class BridgePortalConfiguration extends ModelObject {
    private Boolean portalServices;
    private PortalConnectionState portalConnection;
    private BridgePortalState bridgePortalState;

    /** Settings with every member null. */
    public BridgePortalConfiguration() {
    }

    /**
     * Whether the bridge uses the cloud portal.
     *
     * @return the flag, or null
     */
    public Boolean getPortalServices() {
        return portalServices;
    }

    /**
     * Turns the bridge's use of the cloud portal on or off.
     *
     * @param portalServices true to use it
     */
    public void setPortalServices(Boolean portalServices) {
        this.portalServices = portalServices;
        edited();
    }

    /**
     * The bridge's connection to the portal.
     *
     * @return the state, or null
     */
    public PortalConnectionState getPortalConnection() {
        return portalConnection;
    }

    /**
     * The bridge's detailed view of its portal link.
     *
     * @return the state, or null
     */
    public BridgePortalState getBridgePortalState() {
        return bridgePortalState;
    }
}
