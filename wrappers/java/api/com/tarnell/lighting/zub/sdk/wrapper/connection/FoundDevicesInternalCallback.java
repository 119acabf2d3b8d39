package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import java.util.List;

/**
 * The progress of a device search ({@code BridgeImpl.findNewDevices}): the devices found so far, any number
 * of times, then the end, once. Calls come on library threads, one at a time; keep them short.
 */
public abstract class FoundDevicesInternalCallback {
    /**
     * Devices found so far, after the bridge was refreshed.
     *
     * @param bridge the bridge searching, or null when it was closed
     * @param devices the devices found; an element is null when the bridge's state does not hold it yet
     * @param errors what went wrong (empty when nothing did)
     */
    public abstract void onDevicesFound(Bridge bridge, List<Device> devices, List<ZubError> errors);

    /**
     * The search has ended; no call follows.
     *
     * @param bridge the bridge, or null when it was closed
     * @param errors what went wrong (empty when nothing did)
     */
    public abstract void onDeviceSearchFinished(Bridge bridge, List<ZubError> errors);

    /**
     * The search was refused before it started (on the calling thread); by default reported as its end.
     *
     * @param bridge null: a refused search has no bridge to report
     * @param returnCode why: -101 {@link ReturnCode#NULL_PARAMETER} for a closed bridge, -3 {@link
     *        ReturnCode#INTERNAL} without a native bridge
     */
    public void onDeviceSearchRefused(Bridge bridge, ReturnCode returnCode) {
        onDeviceSearchFinished(bridge, List.of());
    }

    /**
     * Called by the library; forwards to {@link #onDevicesFound}.
     *
     * @param bridge the bridge
     * @param devices the devices, as the library hands them
     * @param errors the errors, as the library hands them
     */
    public void onInternalDevicesFound(Bridge bridge, List<?> devices, List<?> errors) {
        onDevicesFound(bridge, BridgeResponseCallback.typed(devices, Device.class),
                BridgeResponseCallback.typed(errors, ZubError.class));
    }

    /**
     * Called by the library; forwards to {@link #onDeviceSearchFinished}.
     *
     * @param bridge the bridge
     * @param errors the errors, as the library hands them
     */
    public void onInternalDeviceSearchFinished(Bridge bridge, List<?> errors) {
        onDeviceSearchFinished(bridge, BridgeResponseCallback.typed(errors, ZubError.class));
    }

    /**
     * Called by the library when it refuses a search; forwards to {@link #onDeviceSearchRefused}.
     *
     * @param bridge the bridge, or null
     * @param returnCode the refusal's code
     * @param responses none
     * @param errors none
     */
    public void handleInternalCallback(Bridge bridge, ReturnCode returnCode, List<?> responses, List<?> errors) {
        onDeviceSearchRefused(bridge, returnCode);
    }
}
