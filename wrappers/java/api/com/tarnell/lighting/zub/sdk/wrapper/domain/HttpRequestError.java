package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** A request that could not be made: the transport's error code and its message. */
public class HttpRequestError extends ZubError {
    /**
     * A request that could not be made.
     *
     * @param code the transport's error code
     * @param message the message
     */
    public HttpRequestError(int code, String message) {
        super(code, message);
    }
}
