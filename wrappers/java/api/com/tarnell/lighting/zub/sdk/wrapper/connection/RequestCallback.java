package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import java.util.List;

/**
 * The answer to a raw HTTP request, delivered once on a library thread (at once on the calling thread for a
 * refused request). Keep it short: it runs on the thread that delivers every answer of the connection.
 */
public abstract class RequestCallback {
    /**
     * The application's handler.
     *
     * @param errors what went wrong (empty on success)
     * @param response the status code and body; status 0 and an empty body when no answer came
     */
    public abstract void onCallback(List<ZubError> errors, ZubHTTPResponse response);

    /**
     * Called by the library; forwards to {@link #onCallback}.
     *
     * @param errors the errors, as the library hands them
     * @param response the response
     */
    public void onInternalCallback(List<?> errors, ZubHTTPResponse response) {
        onCallback(BridgeResponseCallback.typed(errors, ZubError.class), response);
    }
}
