package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import java.util.List;

/** The answer to a raw HTTP request, delivered on a library thread. */
public abstract class RequestCallback {
    /** The application's handler: the errors (empty on success) and the response. */
    public abstract void onCallback(List<ZubError> errors, ZubHTTPResponse response);

    /** Called by the library; forwards to {@link #onCallback}. */
    public void onInternalCallback(List<?> errors, ZubHTTPResponse response) {
        onCallback(BridgeResponseCallback.typed(errors, ZubError.class), response);
    }
}
