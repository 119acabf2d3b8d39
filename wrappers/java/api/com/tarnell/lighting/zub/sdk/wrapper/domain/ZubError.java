package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** A failure reported by the library: a code and a message. */
public class ZubError {
    private final int code;
    private final String message;

    protected ZubError(int code, String message) {
        this.code = code;
        this.message = message;
    }

    public int getCode() {
        return code;
    }

    public String getMessage() {
        return message;
    }
}
