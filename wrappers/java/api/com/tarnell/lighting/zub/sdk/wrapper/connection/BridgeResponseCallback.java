package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipResponse;
import java.util.ArrayList;
import java.util.List;

/**
 * The answer of one bridge operation (a change, a fetch, a backup): called exactly once, on a library thread
 * after the bridge answered (the Java bridge and the fetched object already refreshed), or at once on the calling
 * thread when the operation was refused. Keep it short: answers of a bridge are delivered one at a time.
 */
public abstract class BridgeResponseCallback {
    /**
     * The application's handler.
     *
     * @param bridge the bridge the operation was for; null when the bridge was closed meanwhile or the refusal had
     *        none
     * @param returnCode {@link ReturnCode#SUCCESS} when the bridge did everything asked, else why not
     * @param responses the bridge's answers, one per change it made (empty for a refusal)
     * @param errors what went wrong (empty on success)
     */
    public abstract void handleCallback(Bridge bridge, ReturnCode returnCode, List<ClipResponse> responses,
            List<ZubError> errors);

    /**
     * Called by the library; forwards to {@link #handleCallback}.
     *
     * @param bridge the bridge, or null
     * @param returnCode the result
     * @param responses the responses, as the library hands them
     * @param errors the errors, as the library hands them
     */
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
