package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The group stream. */
public class GroupStream {
}
