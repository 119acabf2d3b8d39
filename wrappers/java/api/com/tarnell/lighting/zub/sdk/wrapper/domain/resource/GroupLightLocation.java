package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The group light location. */
public class GroupLightLocation {
}
