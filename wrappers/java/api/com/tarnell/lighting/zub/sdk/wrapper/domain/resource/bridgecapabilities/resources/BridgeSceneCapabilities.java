package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

/** The scene capabilities: scenes and the light states they may still hold. */
public class BridgeSceneCapabilities extends BridgeResourceCapabilities {
    private Integer availableLightStates;

    public BridgeSceneCapabilities(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 114;
    }

    public Integer getAvailableLightStates() {
        return availableLightStates;
    }

    void setAvailableLightStates(Integer available) {
        this.availableLightStates = available;
    }
}
