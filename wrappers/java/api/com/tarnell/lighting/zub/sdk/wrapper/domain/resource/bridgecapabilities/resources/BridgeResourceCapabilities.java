package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;

/** How many more objects of one kind a bridge can hold; null when it did not say. */
public class BridgeResourceCapabilities extends BridgeResource {
    private Integer availableResources;

    /**
     * Capabilities of a bridge, nothing reported yet.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public BridgeResourceCapabilities(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 113
     */
    @Override
    public int getDomainType() {
        return 113;
    }

    /**
     * How many more objects of the kind the bridge can hold.
     *
     * @return the count, or null when the bridge did not say
     */
    public Integer getAvailableResources() {
        return availableResources;
    }

    void setAvailableResources(Integer available) {
        this.availableResources = available;
    }
}
