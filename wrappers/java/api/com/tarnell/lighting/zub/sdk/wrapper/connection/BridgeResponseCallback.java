package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipResponse;
import java.util.ArrayList;
import java.util.List;

/** The answer of one bridge operation, delivered on a library thread. */
public abstract class BridgeResponseCallback {
    /** The application's handler: the bridge (or null), the result, the bridge's responses and the errors. */
    public abstract void handleCallback(Bridge bridge, ReturnCode returnCode, List<ClipResponse> responses,
            List<ZubError> errors);

    /** Called by the library; forwards to {@link #handleCallback}. */
    public void handleInternalCallback(Bridge bridge, ReturnCode returnCode, List<?> responses, List<?> errors) {
        handleCallback(bridge, returnCode, typed(responses, ClipResponse.class), typed(errors, ZubError.class));
    }

    static <T> List<T> typed(List<?> list, Class<T> type) {
        List<T> result = new ArrayList<>();
        if (list != null) {
            for (Object element : list) {
                result.add(type.isInstance(element) ? type.cast(element) : null);
            }
        }
        return result;
    }
}
