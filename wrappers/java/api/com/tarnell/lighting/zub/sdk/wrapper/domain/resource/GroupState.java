package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** Whether any or all lights of a group are on; null when the bridge reported nothing. */
public class GroupState {
    private Boolean any_on;
    private Boolean all_on;

    public GroupState() {
    }

    public Boolean getAnyOn() {
        return any_on;
    }

    public Boolean getAllOn() {
        return all_on;
    }
}
