package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** A request the library performed, as the HTTP monitor shows it: URL, method and body bytes. */
public class ZubHTTPRequest {
    private final String url;
    private final String method;
    private final byte[] body;

    public ZubHTTPRequest(String url, String method, byte[] body) {
        this.url = url;
        this.method = method;
        this.body = body == null ? null : body.clone();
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
}
