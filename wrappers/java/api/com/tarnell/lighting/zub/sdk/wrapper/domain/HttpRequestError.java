package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The http request error. */
public class HttpRequestError extends ZubError {
}
