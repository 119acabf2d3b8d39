package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The http error. */
public class HttpError extends ZubError {
}
