package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The answer to a raw HTTP request: the status code and the body's bytes. */
public class ZubHTTPResponse {
    private final int statusCode;
    private final byte[] body;

    public ZubHTTPResponse(int statusCode, byte[] body) {
        this.statusCode = statusCode;
        this.body = body == null ? null : body.clone();
    }

    public int getStatusCode() {
        return statusCode;
    }

    public byte[] getBody() {
        return body == null ? null : body.clone();
    }
}
