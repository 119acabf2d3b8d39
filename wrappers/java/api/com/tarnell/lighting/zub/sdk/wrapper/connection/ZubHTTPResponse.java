package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The answer to a raw HTTP request: the status code and the body's bytes. */
public class ZubHTTPResponse {
    private final int statusCode;
    private final byte[] body;

    /**
     * An answer.
     *
     * @param statusCode the HTTP status code
     * @param body the body's bytes (copied), or null
     */
    public ZubHTTPResponse(int statusCode, byte[] body) {
        this.statusCode = statusCode;
        this.body = body == null ? null : body.clone();
    }

    /**
     * The HTTP status code, such as 200.
     *
     * @return the code; 0 when no answer came
     */
    public int getStatusCode() {
        return statusCode;
    }

    /**
     * The body's bytes (UTF-8 JSON from a bridge).
     *
     * @return a copy; empty for an empty body
     */
    public byte[] getBody() {
        return body == null ? null : body.clone();
    }
}
