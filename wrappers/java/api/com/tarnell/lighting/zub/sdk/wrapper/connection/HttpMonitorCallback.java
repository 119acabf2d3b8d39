package com.tarnell.lighting.zub.sdk.wrapper.connection;

/**
 * Watches the library's HTTP traffic. Calls come on the library's HTTP threads, one at a time for the whole
 * process: a callback that blocks delays every request.
 */
public interface HttpMonitorCallback {
    /**
     * A request was handed to the transport.
     *
     * @param request its URL (without user names or secrets), method and body
     * @param result the transport's code, 0 when the request was sent
     */
    void onRequestPerformed(ZubHTTPRequest request, int result);

    /**
     * An answer arrived.
     *
     * @param response its status code and body
     */
    void onResponseReceived(ZubHTTPResponse response);
}
