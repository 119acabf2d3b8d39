package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The portal connection error. */
public class PortalConnectionError extends ZubError {
}
