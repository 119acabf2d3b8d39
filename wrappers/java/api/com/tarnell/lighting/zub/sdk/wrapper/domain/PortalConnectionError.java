package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** A failure of the portal: the HTTP code, its message and the portal's error number. */
public class PortalConnectionError extends ZubError {
    private final int portalError;

    /**
     * A portal failure.
     *
     * @param code the HTTP status code
     * @param message the message
     * @param portalError the portal's own error number
     */
    public PortalConnectionError(int code, String message, int portalError) {
        super(code, message);
        this.portalError = portalError;
    }

    /**
     * The portal's own error number.
     *
     * @return the number
     */
    public int getPortalError() {
        return portalError;
    }
}
