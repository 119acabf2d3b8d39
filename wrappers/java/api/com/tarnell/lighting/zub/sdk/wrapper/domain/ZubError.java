package com.tarnell.lighting.zub.sdk.wrapper.domain;

/**
 * A failure reported by the library: a code and a message. The subclasses say which kind: {@link ClipError}
 * (the bridge answered an error), {@link HttpError}, {@link HttpRequestError}, {@link PortalConnectionError},
 * {@link SDKError}.
 */
public class ZubError {
    private final int code;
    private final String message;

    /**
     * An error.
     *
     * @param code the code, as the subclass defines it
     * @param message the message, or null
     */
    protected ZubError(int code, String message) {
        this.code = code;
        this.message = message;
    }

    /**
     * The code: a CLIP error type, an HTTP status, a transport code or a return code number, by the subclass.
     *
     * @return the code
     */
    public int getCode() {
        return code;
    }

    /**
     * The message.
     *
     * @return the message, or null
     */
    public String getMessage() {
        return message;
    }
}
