package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** A failure of the portal: the HTTP code, its message and the portal's error number. */
public class PortalConnectionError extends ZubError {
    private final int portalError;

    public PortalConnectionError(int code, String message, int portalError) {
        super(code, message);
        this.portalError = portalError;
    }

    public int getPortalError() {
        return portalError;
    }
}
