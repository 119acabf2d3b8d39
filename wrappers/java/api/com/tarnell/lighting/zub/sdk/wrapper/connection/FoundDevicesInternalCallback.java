package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import java.util.List;

/** The progress of a device search, delivered on library threads: devices as found, then the end. */
public abstract class FoundDevicesInternalCallback {
    /** Devices found so far (an element is null when the bridge's state does not know it yet). */
    public abstract void onDevicesFound(Bridge bridge, List<Device> devices, List<ZubError> errors);

    /** The search has ended. */
    public abstract void onDeviceSearchFinished(Bridge bridge, List<ZubError> errors);

    /** The search was refused before it started; by default reported as its end. */
    public void onDeviceSearchRefused(Bridge bridge, ReturnCode returnCode) {
        onDeviceSearchFinished(bridge, List.of());
    }

    /** Called by the library. */
    public void onInternalDevicesFound(Bridge bridge, List<?> devices, List<?> errors) {
        onDevicesFound(bridge, BridgeResponseCallback.typed(devices, Device.class),
                BridgeResponseCallback.typed(errors, ZubError.class));
    }

    /** Called by the library. */
    public void onInternalDeviceSearchFinished(Bridge bridge, List<?> errors) {
        onDeviceSearchFinished(bridge, BridgeResponseCallback.typed(errors, ZubError.class));
    }

    /** Called by the library when it refuses a search. */
    public void handleInternalCallback(Bridge bridge, ReturnCode returnCode, List<?> responses, List<?> errors) {
        onDeviceSearchRefused(bridge, returnCode);
    }
}
