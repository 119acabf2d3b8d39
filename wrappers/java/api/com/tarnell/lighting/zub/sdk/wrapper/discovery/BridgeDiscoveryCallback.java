package com.tarnell.lighting.zub.sdk.wrapper.discovery;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import java.util.ArrayList;
import java.util.List;

/**
 * Receives the report of one search, exactly once, on a thread of the library: every bridge found and the
 * search's return code.
 */
public abstract class BridgeDiscoveryCallback {
    /**
     * The report of a search.
     *
     * @param results every bridge found, each once
     * @param returnCode {@link ReturnCode#SUCCESS}, {@link ReturnCode#STOPPED} after a stop, or why the search
     *        failed
     */
    public abstract void onFinished(List<BridgeDiscoveryResult> results, ReturnCode returnCode);

    /**
     * Called by the library; forwards to {@link #onFinished}.
     *
     * @param results the results, as the library hands them
     * @param returnCode the result
     */
    public void onInternalFinished(List<?> results, ReturnCode returnCode) {
        List<BridgeDiscoveryResult> typed = new ArrayList<>();
        if (results != null) {
            for (Object result : results) {
                if (result instanceof BridgeDiscoveryResult) {
                    typed.add((BridgeDiscoveryResult) result);
                }
            }
        }
        onFinished(typed, returnCode);
    }
}
