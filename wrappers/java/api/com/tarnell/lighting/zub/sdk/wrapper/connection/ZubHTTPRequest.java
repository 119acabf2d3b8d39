package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.SessionKeys;

/**
 * A raw request in flight (made by a connection's raw-request operations, which answer through their
 * callback), or a request the HTTP monitor shows: URL, method and body bytes.
 */
public class ZubHTTPRequest {
    private final long sessionKey = SessionKeys.next();
    private final String url;
    private final String method;
    private final byte[] body;

    public ZubHTTPRequest() {
        this(null, null, null);
    }

    public ZubHTTPRequest(String url, String method, byte[] body) {
        this.url = url;
        this.method = method;
        this.body = body == null ? null : body.clone();
    }

    public long getSessionKey() {
        return sessionKey;
    }

    public String getUrl() {
        return url;
    }

    public String getMethod() {
        return method;
    }

    public byte[] getBody() {
        return body == null ? null : body.clone();
    }

    /** Cancels the request while it is under way (its callback then hears the cancel); nothing afterwards. */
    public native void cancel();
}
