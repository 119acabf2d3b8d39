package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.PortalConnectionState;

/** The bridge's own view of its portal link; members the bridge did not report are null. */
public class BridgePortalState {
    private Boolean portalSignedOn;
    private Boolean portalIncoming;
    private Boolean portalOutgoing;
    private PortalConnectionState portalCommunication;

    /** A state with every member null. */
    public BridgePortalState() {
    }

    /**
     * Whether the bridge is signed on to the portal.
     *
     * @return the flag, or null
     */
    public Boolean getPortalSignedOn() {
        return portalSignedOn;
    }

    /**
     * Whether requests from the portal reach the bridge.
     *
     * @return the flag, or null
     */
    public Boolean getPortalIncoming() {
        return portalIncoming;
    }

    /**
     * Whether the bridge reaches the portal.
     *
     * @return the flag, or null
     */
    public Boolean getPortalOutgoing() {
        return portalOutgoing;
    }

    /**
     * The state of the bridge's communication with the portal.
     *
     * @return the state, or null
     */
    public PortalConnectionState getPortalCommunication() {
        return portalCommunication;
    }
}
