package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The group state. */
public class GroupState {
}
