package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

/** The scene capabilities: scenes and the light states they may still hold. */
public class BridgeSceneCapabilities extends BridgeResourceCapabilities {
    private Integer availableLightStates;

    /**
     * Scene capabilities of a bridge, nothing reported yet.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public BridgeSceneCapabilities(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 114
     */
    @Override
    public int getDomainType() {
        return 114;
    }

    /**
     * How many more light states the bridge's scenes can hold in all.
     *
     * @return the count, or null
     */
    public Integer getAvailableLightStates() {
        return availableLightStates;
    }

    void setAvailableLightStates(Integer available) {
        this.availableLightStates = available;
    }
}
