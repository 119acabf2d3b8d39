package com.tarnell.lighting.zub.sdk.wrapper.connection;

/**
 * Watches the library's HTTP traffic. Calls come on the library's HTTP threads, one at a time for the whole
 * process: a callback that blocks delays every request.
 */
public interface HttpMonitorCallback {
    /** A request was handed to the transport; result is the transport's code. */
    void onRequestPerformed(ZubHTTPRequest request, int result);

    /** An answer arrived. */
    void onResponseReceived(ZubHTTPResponse response);
}
