package com.tarnell.lighting.zub.sdk.wrapper.domain.device;

import com.tarnell.lighting.zub.sdk.wrapper.domain.DomainObject;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * A device of a bridge (a light or a sensor) as the library saw it when this object was made or last refreshed in
 * place by its own {@code sync()} or {@code fetch()}. Events and answers do not change a device of a bridge state:
 * they refresh the state, which keeps a device object while the device did not change in the library's model and
 * nobody edited the object, and otherwise puts a new object in its place, leaving this one as it is (see {@link
 * com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState}). So a device held across refreshes may be out of date;
 * take it from the bridge state again for the model's values.
 */

public abstract class Device extends DomainObject {
    /** The device's identifier on the bridge, as UTF-8 bytes. */
    protected byte[] identifier;
    /** The device's software-update record, or null. */
    protected DeviceSoftwareUpdate deviceSoftwareUpdate;

    /**
     * The device's identifier on the bridge, such as "1".
     *
     * @return the identifier, or null
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * The device's software-update record.
     *
     * @return the record, or null when the device reported none
     */
    public DeviceSoftwareUpdate getDeviceSoftwareUpdate() {
        return deviceSoftwareUpdate;
    }

    /**
     * The device's kind, as the library numbers kinds: 202 light, 203 sensor (or a sensor family's own number,
     * 231 to 239), 251 multi-source luminaire, 252 light source, 256 compound sensor.
     *
     * @return the kind's number
     */
    public abstract int getTypeAsInt();

    /**
     * Whether the device is of a kind: its own kind, the kinds it belongs to (a sensor family is also 203), or any
     * device (22).
     *
     * @param type a kind's number
     * @return true when it is
     */
    public boolean isOfType(int type) {
        return type == 22 || type == getTypeAsInt();
    }
}
