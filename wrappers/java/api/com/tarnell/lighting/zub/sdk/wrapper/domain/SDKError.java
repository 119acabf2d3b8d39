package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** A failure of the library itself: a return code number and a message. */
public class SDKError extends ZubError {
    public SDKError(int code, String message) {
        super(code, message);
    }
}
