package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The sdkerror. */
public class SDKError extends ZubError {
}
