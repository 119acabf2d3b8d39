package com.tarnell.lighting.zub.sdk.wrapper.discovery;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import java.util.ArrayList;
import java.util.List;

/**
 * Receives the report of one search, exactly once, on a thread of the library: every bridge found and the
 * search's return code.
 */
public abstract class BridgeDiscoveryCallback {
    public abstract void onFinished(List<BridgeDiscoveryResult> results, ReturnCode returnCode);

    /** Called by the library with the results as a list of {@link BridgeDiscoveryResult}. */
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
