package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** An HTTP failure: the status code and its message. */
public class HttpError extends ZubError {
    /**
     * An HTTP failure.
     *
     * @param code the HTTP status code
     * @param message the message
     */
    public HttpError(int code, String message) {
        super(code, message);
    }
}
