package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.PortalConnectionState;

/** The bridge's own view of its portal link; members the bridge did not report are null. */
public class BridgePortalState {
    private Boolean portalSignedOn;
    private Boolean portalIncoming;
    private Boolean portalOutgoing;
    private PortalConnectionState portalCommunication;

    public BridgePortalState() {
    }

    public Boolean getPortalSignedOn() {
        return portalSignedOn;
    }

    public Boolean getPortalIncoming() {
        return portalIncoming;
    }

    public Boolean getPortalOutgoing() {
        return portalOutgoing;
    }

    public PortalConnectionState getPortalCommunication() {
        return portalCommunication;
    }
}
