package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;

/** How many more objects of one kind a bridge can hold; null when it did not say. */
public class BridgeResourceCapabilities extends BridgeResource {
    private Integer availableResources;

    public BridgeResourceCapabilities(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 113;
    }

    public Integer getAvailableResources() {
        return availableResources;
    }

    void setAvailableResources(Integer available) {
        this.availableResources = available;
    }
}
