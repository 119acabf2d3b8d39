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

    /** A request object of a raw request, as the library makes them. */
    public ZubHTTPRequest() {
        this(null, null, null);
    }

    /**
     * A request as the HTTP monitor shows it.
     *
     * @param url the URL, without user names or secrets
     * @param method the HTTP method, such as "GET"
     * @param body the body's bytes (copied), or null
     */
    public ZubHTTPRequest(String url, String method, byte[] body) {
        this.url = url;
        this.method = method;
        this.body = body == null ? null : body.clone();
    }

    /**
     * The key that finds the request's native session, for {@link #cancel}.
     *
     * @return the key, 1 or more
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * The request's URL (shown by the HTTP monitor; null for a raw request in flight).
     *
     * @return the URL, or null
     */
    public String getUrl() {
        return url;
    }

    /**
     * The HTTP method (shown by the HTTP monitor).
     *
     * @return the method, or null
     */
    public String getMethod() {
        return method;
    }

    /**
     * The body's bytes (shown by the HTTP monitor).
     *
     * @return a copy, or null
     */
    public byte[] getBody() {
        return body == null ? null : body.clone();
    }

    /**
     * Cancels the request while it is under way: its callback then hears the cancellation. Nothing once it was
     * answered.
     */
    public native void cancel();
}
