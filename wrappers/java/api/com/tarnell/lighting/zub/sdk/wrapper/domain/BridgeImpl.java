package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionInternalCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.FoundDevicesInternalCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.QueueOptions;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import java.util.List;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeSessionGuard;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.SessionKeys;

/**
 * One bridge, backed by a native bridge session; close it when it is no longer used (also allowed inside
 * its own listeners: the native bridge then goes on a library thread of its own; anywhere else close returns
 * once the native bridge is torn down). Operations that take a callback answer it once, on a library thread, or
 * at once on the calling thread when they are refused. Listeners may refer to their bridge: a bridge dropped
 * without close is still collected.
 */
public class BridgeImpl implements Bridge, AutoCloseable {
    static {
        NativeLibrary.load();
    }

    private final long sessionKey = SessionKeys.next();
    private final NativeSessionGuard guard;
    private byte[] name;
    private BridgeState state;
    // The listeners set through this bridge's connections and its state, written by the library. The library
    // reaches them through weak references only, so these fields are what keeps them: a listener that refers to
    // this bridge does not keep the bridge alive once the application has let both go.
    private volatile BridgeConnectionInternalCallback connectionCallback;
    private volatile BridgeStateUpdatedCallback stateUpdatedCallback;

    /** A bridge for this identifier; an empty identifier gives a bridge without a native bridge. */
    public BridgeImpl(String identifier) {
        createSession(identifier);
        guard = new NativeSessionGuard(this, sessionKey);
    }

    public long getSessionKey() {
        return sessionKey;
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }

    public BridgeState getState() {
        return state;
    }

    /** The device of this type number and identifier in the bridge's state, or null. */
    public Device getDevice(int type, String identifier) {
        BridgeState current = state;
        return current == null ? null : current.getDevice(type, identifier);
    }

    /** Refreshes this object's name and state from the native bridge. */
    public void sync() {
        syncNative();
    }

    /** Connects the connections of the type: 0 or the library's code (-202 without a native bridge). */
    public int connect(BridgeConnectionType type) {
        return connectNative(type.getValue());
    }

    public void disconnect(BridgeConnectionType type) {
        disconnectNative(type.getValue());
    }

    public native boolean isConnected();

    /** Adds a connection made from its options; 0, or -101 / -3 when refused. */
    public int addBridgeConnection(BridgeConnection connection) {
        return addBridgeConnectionNative(connection);
    }

    /** Disconnects the bridge's connection of the connection's type and lets it go. */
    public native void removeBridgeConnection(BridgeConnection connection);

    /** One new object per connection the bridge holds (null when the bridge is closed). */
    public native List<BridgeConnection> getBridgeConnections();

    public BridgeConnection getBridgeConnection(BridgeConnectionType type) {
        return getBridgeConnectionNative(type.getValue());
    }

    public void updateConfiguration(BridgeConfiguration configuration, BridgeConnectionType type,
            BridgeResponseCallback callback, boolean useDelta) {
        updateConfigurationNative(configuration, type.getValue(), callback, useDelta);
    }

    public void createResource(BridgeResource resource, BridgeConnectionType type, BridgeResponseCallback callback) {
        createResourceNative(resource, type.getValue(), callback);
    }

    public void updateResource(BridgeResource resource, BridgeConnectionType type, BridgeResponseCallback callback,
            boolean useDelta) {
        updateResourceNative(resource, type.getValue(), callback, useDelta);
    }

    /** Not available: answers NOT_IMPLEMENTED. */
    public void updateResource(BridgeResource resource, BridgeResource original, BridgeConnectionType type,
            BridgeResponseCallback callback, boolean useDelta) {
        updateResourceNative(resource, original, type.getValue(), callback, useDelta);
    }

    public void deleteResource(BridgeResource resource, BridgeConnectionType type, BridgeResponseCallback callback) {
        deleteResourceNative(resource, type.getValue(), callback);
    }

    /** Creates a sensor; any other device answers NULL_PARAMETER. */
    public void createDevice(Device device, BridgeConnectionType type, BridgeResponseCallback callback) {
        createDeviceNative(device, type.getValue(), callback);
    }

    public void deleteDevice(Device device, BridgeConnectionType type, BridgeResponseCallback callback) {
        deleteDeviceNative(device, type.getValue(), callback);
    }

    /** Searches for new devices, for these serial numbers (null: any new device). */
    public void findNewDevices(String[] serials, BridgeConnectionType type, FoundDevicesInternalCallback callback) {
        findNewDevicesNative(serials, type.getValue(), callback);
    }

    public int extendFindNewDevices(String[] serials) {
        return extendFindNewDevicesNative(serials);
    }

    public int setQueueOptions(QueueOptions options) {
        return setQueueOptionsNative(options);
    }

    public int setQueueType(int queueType) {
        return setQueueTypeNative(queueType);
    }

    public void updateFirmware(BridgeConnectionType type, BridgeResponseCallback callback) {
        updateFirmwareNative(type.getValue(), callback);
    }

    public void updateFirmware(byte[] file, BridgeResponseCallback callback) {
        updateFirmwareWithFileNative(file, callback);
    }

    public void startBackup(BridgeConnectionType type, BridgeResponseCallback callback) {
        startBackupNative(type.getValue(), callback);
    }

    /** Fetches the bridge's backup and keeps it under the bridge's unique id. */
    public void backup(BridgeConnectionType type, BridgeResponseCallback callback) {
        backupNative(type.getValue(), callback);
    }

    /** Sends the backup kept under this bridge id to the bridge. */
    public void restore(String bridgeId, BridgeConnectionType type, BridgeResponseCallback callback) {
        restoreNative(NativeTools.StringToBytes(bridgeId), type.getValue(), callback);
    }

    @Override
    public void close() {
        if (guard.release()) {
            destroyNative();
        }
    }

    private native void createSession(String identifier);

    private native void destroyNative();

    private native void syncNative();

    private native int connectNative(int type);

    private native void disconnectNative(int type);

    private native void updateStateNative(Object state);

    private native void updateConfigurationNative(BridgeConfiguration configuration, int type,
            BridgeResponseCallback callback, boolean useDelta);

    private native void createResourceNative(BridgeResource resource, int type, BridgeResponseCallback callback);

    private native void updateResourceNative(BridgeResource resource, int type, BridgeResponseCallback callback,
            boolean useDelta);

    private native void updateResourceNative(BridgeResource resource, BridgeResource original, int type,
            BridgeResponseCallback callback, boolean useDelta);

    private native void deleteResourceNative(BridgeResource resource, int type, BridgeResponseCallback callback);

    private native int setQueueOptionsNative(QueueOptions options);

    private native int setQueueTypeNative(int queueType);

    private native BridgeConnection getBridgeConnectionNative(int type);

    private native void createDeviceNative(Device device, int type, BridgeResponseCallback callback);

    private native void deleteDeviceNative(Device device, int type, BridgeResponseCallback callback);

    private native int addBridgeConnectionNative(BridgeConnection connection);

    private native void findNewDevicesNative(String[] serials, int type, FoundDevicesInternalCallback callback);

    private native int extendFindNewDevicesNative(String[] serials);

    private native void updateFirmwareNative(int type, BridgeResponseCallback callback);

    private native void updateFirmwareWithFileNative(byte[] file, BridgeResponseCallback callback);

    private native void startBackupNative(int type, BridgeResponseCallback callback);

    private native void backupNative(int type, BridgeResponseCallback callback);

    private native void restoreNative(byte[] backup, int type, BridgeResponseCallback callback);
}
