package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * A Java copy of a bridge's state: its devices, resources and configuration, refreshed from the native bridge.
 * The lists are replaced whole under this object's lock and handed out as copies, so a reader always sees one
 * complete list while a refresh runs.
 */
public class BridgeState {
    static {
        NativeLibrary.load();
    }

    private final long sessionKey;
    private List<Device> devices = Collections.emptyList();
    private List<BridgeResource> resources = Collections.emptyList();
    private volatile BridgeConfiguration config;

    public BridgeState(long sessionKey) {
        this.sessionKey = sessionKey;
    }

    public long getSessionKey() {
        return sessionKey;
    }

    /** A copy of the devices. */
    public synchronized List<Device> getDevices() {
        return new ArrayList<>(devices);
    }

    /** A copy of the resources. */
    public synchronized List<BridgeResource> getResources() {
        return new ArrayList<>(resources);
    }

    /** The resources of one kind, as the library numbers kinds. */
    public List<BridgeResource> getResources(int type) {
        List<BridgeResource> found = new ArrayList<>();
        for (BridgeResource resource : getResources()) {
            if (resource.getDomainType() == type) {
                found.add(resource);
            }
        }
        return found;
    }

    /** Null until the first refresh. */
    public BridgeConfiguration getBridgeConfiguration() {
        return config;
    }

    /** The device of this type number and identifier; null when the state holds none. */
    public Device getDevice(int type, String identifier) {
        if (identifier == null) {
            return null;
        }
        for (Device device : getDevices()) {
            if (device.isOfType(type) && identifier.equals(device.getIdentifier())) {
                return device;
            }
        }
        return null;
    }

    /** Refreshes the native state from the bridge; answers the library's return code. */
    public int refresh(int cacheType, int connectionType) {
        return refreshNative(cacheType, connectionType);
    }

    /** Refreshes this object from the native bridge state. */
    public void sync() {
        syncNative();
    }

    synchronized void addBridgeDevicesShadow(Device[] shadow) {
        devices = withoutNulls(shadow);
    }

    synchronized void addBridgeResourcesShadow(BridgeResource[] shadow) {
        resources = withoutNulls(shadow);
    }

    private static <T> List<T> withoutNulls(T[] shadow) {
        List<T> made = new ArrayList<>();
        if (shadow != null) {
            for (T element : shadow) {
                if (element != null) {
                    made.add(element);
                }
            }
        }
        return Collections.unmodifiableList(made);
    }

    private native int refreshNative(int cacheType, int connectionType);

    private native void syncNative();

    /** The native state's device search, or null when there is none. */
    public native DeviceSearchStatus getDeviceSearchStatus();

    /** The native state as JSON text; it holds the user names of the bridge's applications. */
    public native String toJSONString();

    /** The listener of this bridge's state events (null stops the Java calls); replaces the earlier one. */
    public native void setUpdatedCallback(BridgeStateUpdatedCallback callback);
}
