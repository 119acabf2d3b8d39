package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

/** The rule capabilities: rules and the conditions and actions they may still hold. */
public class BridgeRuleCapabilities extends BridgeResourceCapabilities {
    private Integer availableConditions;
    private Integer availableActions;

    public BridgeRuleCapabilities(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 116;
    }

    public Integer getAvailableConditions() {
        return availableConditions;
    }

    void setAvailableConditions(Integer available) {
        this.availableConditions = available;
    }

    public Integer getAvailableActions() {
        return availableActions;
    }

    void setAvailableActions(Integer available) {
        this.availableActions = available;
    }
}
