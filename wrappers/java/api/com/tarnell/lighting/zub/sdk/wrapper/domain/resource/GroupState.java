package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** Whether any or all lights of a group are on; null when the bridge reported nothing. */
public class GroupState {
    private Boolean any_on;
    private Boolean all_on;

    /** A state with nothing reported. */
    public GroupState() {
    }

    /**
     * Whether at least one light of the group is on.
     *
     * @return the flag, or null when not reported
     */
    public Boolean getAnyOn() {
        return any_on;
    }

    /**
     * Whether every light of the group is on.
     *
     * @return the flag, or null when not reported
     */
    public Boolean getAllOn() {
        return all_on;
    }
}
