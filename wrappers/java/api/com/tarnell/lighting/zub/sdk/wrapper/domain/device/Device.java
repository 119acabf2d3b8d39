package com.tarnell.lighting.zub.sdk.wrapper.domain.device;

import com.tarnell.lighting.zub.sdk.wrapper.domain.DomainObject;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** A device of a bridge (a light or a sensor) as the library last saw it. */
public abstract class Device extends DomainObject {
    protected byte[] identifier;
    protected DeviceSoftwareUpdate deviceSoftwareUpdate;

    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /** Null when the device reported no software-update record. */
    public DeviceSoftwareUpdate getDeviceSoftwareUpdate() {
        return deviceSoftwareUpdate;
    }

    /** The device's kind, as the library numbers kinds. */
    public abstract int getTypeAsInt();

    /** Whether the device is of the kind: its own, or any device (22). */
    public boolean isOfType(int type) {
        return type == 22 || type == getTypeAsInt();
    }
}
