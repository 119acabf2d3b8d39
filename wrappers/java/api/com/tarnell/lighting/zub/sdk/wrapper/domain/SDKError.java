package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** A failure of the library itself: a return code number and a message. */
public class SDKError extends ZubError {
    /**
     * A failure of the library.
     *
     * @param code a {@link ReturnCode} number
     * @param message the message, such as "Invalid method call!" for a call refused before it reached the bridge
     */
    public SDKError(int code, String message) {
        super(code, message);
    }
}
