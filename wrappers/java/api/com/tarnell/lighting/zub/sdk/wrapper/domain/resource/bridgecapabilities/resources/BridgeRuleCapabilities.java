package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

/** The rule capabilities: rules and the conditions and actions they may still hold. */
public class BridgeRuleCapabilities extends BridgeResourceCapabilities {
    private Integer availableConditions;
    private Integer availableActions;

    /**
     * Rule capabilities of a bridge, nothing reported yet.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public BridgeRuleCapabilities(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 116
     */
    @Override
    public int getDomainType() {
        return 116;
    }

    /**
     * How many more conditions the bridge's rules can hold in all.
     *
     * @return the count, or null
     */
    public Integer getAvailableConditions() {
        return availableConditions;
    }

    void setAvailableConditions(Integer available) {
        this.availableConditions = available;
    }

    /**
     * How many more actions the bridge's rules can hold in all.
     *
     * @return the count, or null
     */
    public Integer getAvailableActions() {
        return availableActions;
    }

    void setAvailableActions(Integer available) {
        this.availableActions = available;
    }
}
