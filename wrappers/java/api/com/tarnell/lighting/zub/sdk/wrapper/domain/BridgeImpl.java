package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionInternalCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ConnectionEvent;
import com.tarnell.lighting.zub.sdk.wrapper.connection.FoundDevicesInternalCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.LocalBridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.connection.QueueOptions;
import com.tarnell.lighting.zub.sdk.wrapper.connection.RemoteBridgeConnection;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import java.util.List;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeSessionGuard;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.SessionKeys;

/**
 * One bridge: its connections, its state and the operations that change it, backed by a native bridge.
 * Make it for the bridge's unique id, add a connection ({@link #addBridgeConnection}), set the listeners (the
 * connection's {@link BridgeConnection#setBridgeConnectionCallback}, the state's
 * {@link BridgeState#setUpdatedCallback}), connect, and {@link #close} it when done. A bridge whose public
 * configuration tells no id (older firmware) is made with a null identifier: it pairs as any other, and its id
 * is in the full configuration afterwards ({@link BridgeState#getBridgeConfiguration}).
 *
 * <p>Threads: every method may be called from any thread. Listeners and callbacks run on library threads,
 * one call at a time per bridge and listener; keep them short (a connection waits at most a second for each
 * connection event), and never block there on something another of this bridge's calls must do first. A
 * listener that refers to its bridge (a lambda or inner class) does not keep it alive: a bridge dropped
 * without close is collected, and its native bridge is destroyed then.
 *
 * <p>Operations that take a {@link BridgeResponseCallback} answer it exactly once: on a library thread with the
 * bridge's result, or at once, on the calling thread, with the code of a refusal and no responses (for example
 * -3 {@link ReturnCode#INTERNAL} or -202 {@link ReturnCode#NO_CONNECTION_AVAILABLE} after close or without a
 * native bridge, -102 {@link ReturnCode#WRONG_PARAMETER} for an object that cannot be sent). A null callback is
 * allowed: the operation then runs unheard.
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

    /**
     * A bridge for a unique id, with a native bridge whose model is restored from what the library stored for
     * that id (see {@code Persistence}).
     *
     * @param identifier the bridge's unique id (16 hexadecimal digits, as its configuration's "bridgeid"); null for a
     *        bridge that tells no id, whose id the full configuration gives after pairing; the empty string makes
     *        an object without a native bridge, which every operation refuses
     */
    public BridgeImpl(String identifier) {
        createSession(identifier);
        guard = new NativeSessionGuard(this, sessionKey);
    }

    /**
     * The key of this bridge's native session; its connections and state objects carry the same key.
     *
     * @return the key, 1 or more
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * The bridge's name as of the last refresh of this object (every event and answer refreshes it, and
     * {@link #sync}).
     *
     * @return the name, or null before the first refresh
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }

    /**
     * This bridge's state: devices, resources and configuration, as of the last refresh.
     *
     * @return the state object (the same object across refreshes), or null before the first refresh ({@link #sync}
     *         makes it)
     */
    public BridgeState getState() {
        return state;
    }

    /**
     * The device of a type number and identifier in this bridge's state.
     *
     * @param type the device's domain type number (202 light, 203 sensor, ...)
     * @param identifier the device's identifier on the bridge, for example "1"
     * @return the device, or null when the state holds none (or there is no state yet)
     */
    public Device getDevice(int type, String identifier) {
        BridgeState current = state;
        return current == null ? null : current.getDevice(type, identifier);
    }

    /**
     * Refreshes this object's name and state from the native bridge at once, on the calling thread. Nothing is
     * sent to the bridge.
     */
    public void sync() {
        syncNative();
    }

    /**
     * Connects the bridge's connections of a type; events follow on the connection listener.
     *
     * @param type the connection type to connect
     * @return 0 when connecting started, else the library's code: -202 {@link ReturnCode#NO_CONNECTION_AVAILABLE}
     *         without a native bridge or without a connection of the type
     */
    public int connect(BridgeConnectionType type) {
        return connectNative(type.getValue());
    }

    /**
     * Disconnects the bridge's connections of a type; {@link ConnectionEvent#DISCONNECTED} follows on the
     * connection listener. Nothing happens without a native bridge.
     *
     * @param type the connection type to disconnect
     */
    public void disconnect(BridgeConnectionType type) {
        disconnectNative(type.getValue());
    }

    /**
     * Whether any connection of the bridge is connected.
     *
     * @return true when connected; false also without a native bridge
     */
    public native boolean isConnected();

    /**
     * Makes the native connection of a connection object from its options and adds it to the bridge (one
     * connection per type: a second of the same type replaces the first). The object then carries this bridge's key
     * and reaches its native connection.
     *
     * @param connection a {@link LocalBridgeConnection} or {@link RemoteBridgeConnection} with options
     * @return 0; -101 {@link ReturnCode#NULL_PARAMETER} without options or without a native session; -3
     *         {@link ReturnCode#INTERNAL} when no connection could be made (no native bridge)
     */
    public int addBridgeConnection(BridgeConnection connection) {
        return addBridgeConnectionNative(connection);
    }

    /**
     * Disconnects the bridge's connection of the connection object's type and removes it from the bridge. A null
     * connection, or a type the bridge has no connection of, changes nothing.
     *
     * @param connection a connection object of this bridge (or one of the same type)
     */
    public native void removeBridgeConnection(BridgeConnection connection);

    /**
     * New objects describing the bridge's connections, in the bridge's order.
     *
     * @return one object per connection; empty without a native bridge; null once the bridge is closed
     */
    public native List<BridgeConnection> getBridgeConnections();

    /**
     * The bridge's connection of a type, as a new object.
     *
     * @param type the connection type
     * @return a new {@link LocalBridgeConnection} or {@link RemoteBridgeConnection}, or null when the bridge has
     *         none of the type (or no native bridge)
     */
    public BridgeConnection getBridgeConnection(BridgeConnectionType type) {
        return getBridgeConnectionNative(type.getValue());
    }

    /**
     * Changes the bridge's configuration (name, network, time and so on).
     *
     * @param configuration the configuration to send: only its members that are set
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     * @param useDelta true to send only what differs from the bridge's state
     */
    public void updateConfiguration(BridgeConfiguration configuration, BridgeConnectionType type,
            BridgeResponseCallback callback, boolean useDelta) {
        updateConfigurationNative(configuration, type.getValue(), callback, useDelta);
    }

    /**
     * Creates a resource (group, scene, schedule, rule, resource link, ...) on the bridge; the answer's responses
     * name its new identifier.
     *
     * @param resource the resource to create
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     */
    public void createResource(BridgeResource resource, BridgeConnectionType type, BridgeResponseCallback callback) {
        createResourceNative(resource, type.getValue(), callback);
    }

    /**
     * Changes a resource on the bridge.
     *
     * @param resource the resource with its identifier and the members to change
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     * @param useDelta true to send only what differs from the bridge's state
     */
    public void updateResource(BridgeResource resource, BridgeConnectionType type, BridgeResponseCallback callback,
            boolean useDelta) {
        updateResourceNative(resource, type.getValue(), callback, useDelta);
    }

    /**
     * Not available in this library: answers -999 {@link ReturnCode#NOT_IMPLEMENTED} at once.
     *
     * @param resource the changed resource
     * @param original the resource as it was
     * @param type ignored
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     * @param useDelta ignored
     */
    public void updateResource(BridgeResource resource, BridgeResource original, BridgeConnectionType type,
            BridgeResponseCallback callback, boolean useDelta) {
        updateResourceNative(resource, original, type.getValue(), callback, useDelta);
    }

    /**
     * Deletes a resource from the bridge.
     *
     * @param resource the resource (its identifier is what counts)
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     */
    public void deleteResource(BridgeResource resource, BridgeConnectionType type, BridgeResponseCallback callback) {
        deleteResourceNative(resource, type.getValue(), callback);
    }

    /**
     * Creates a sensor on the bridge (a software sensor such as a generic flag or status sensor). Any other
     * device is refused with -101 {@link ReturnCode#NULL_PARAMETER}.
     *
     * @param device the sensor to create
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     */
    public void createDevice(Device device, BridgeConnectionType type, BridgeResponseCallback callback) {
        createDeviceNative(device, type.getValue(), callback);
    }

    /**
     * Deletes a light or sensor from the bridge. A null device, or a device of a kind that cannot be deleted, is
     * refused (-101 or -102).
     *
     * @param device the device (its identifier is what counts)
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     */
    public void deleteDevice(Device device, BridgeConnectionType type, BridgeResponseCallback callback) {
        deleteDeviceNative(device, type.getValue(), callback);
    }

    /**
     * Asks the bridge to search for new lights and sensors (about 40 seconds); found devices are reported as they
     * appear in the bridge's state.
     *
     * @param serials serial numbers of lights to search for (6 hexadecimal digits each), or null for any new device
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the devices found and then the end of the search, on library threads; a refused search
     *        is reported through {@link FoundDevicesInternalCallback#onDeviceSearchRefused}; may be null
     */
    public void findNewDevices(String[] serials, BridgeConnectionType type, FoundDevicesInternalCallback callback) {
        findNewDevicesNative(serials, type.getValue(), callback);
    }

    /**
     * Extends a device search under way by another search period.
     *
     * @param serials serial numbers to add to the search, or null
     * @return 0, or the library's code: -106 {@link ReturnCode#NOT_ALLOWED} without a search under way, -101 without
     *         a native session, -3 without a native bridge
     */
    public int extendFindNewDevices(String[] serials) {
        return extendFindNewDevicesNative(serials);
    }

    /**
     * How the bridge's request queue sends: optimiser, rate limits, waiting for answers, and the cache type of
     * requests that name none.
     *
     * @param options the options
     * @return 0; -3 {@link ReturnCode#INTERNAL} without a native bridge; -101 for null options
     */
    public int setQueueOptions(QueueOptions options) {
        return setQueueOptionsNative(options);
    }

    /**
     * Chooses the request queue's kind.
     *
     * @param queueType the queue type number
     * @return the library's code: -999 {@link ReturnCode#NOT_IMPLEMENTED} (the bridge keeps its queue); -3 without a
     *         native bridge
     */
    public int setQueueType(int queueType) {
        return setQueueTypeNative(queueType);
    }

    /**
     * Asks the bridge to install the firmware it has downloaded.
     *
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     */
    public void updateFirmware(BridgeConnectionType type, BridgeResponseCallback callback) {
        updateFirmwareNative(type.getValue(), callback);
    }

    /**
     * Uploads a firmware image to the bridge over its local connection.
     *
     * @param file the image's bytes
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     */
    public void updateFirmware(byte[] file, BridgeResponseCallback callback) {
        updateFirmwareWithFileNative(file, callback);
    }

    /**
     * Asks the bridge to prepare a backup (of its configuration, to be fetched with {@link #backup}).
     *
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     */
    public void startBackup(BridgeConnectionType type, BridgeResponseCallback callback) {
        startBackupNative(type.getValue(), callback);
    }

    /**
     * Fetches the bridge's prepared backup and keeps it in the library's storage under the bridge's unique id.
     *
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (see the class comment); may be null
     */
    public void backup(BridgeConnectionType type, BridgeResponseCallback callback) {
        backupNative(type.getValue(), callback);
    }

    /**
     * Sends the backup the library keeps under a bridge id to this bridge.
     *
     * @param bridgeId the unique id the backup was kept under
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (see the class comment); may be null (-803 {@link
     * ReturnCode#NO_BACKUP_DATA_FOUND} when nothing is kept)
     */
    public void restore(String bridgeId, BridgeConnectionType type, BridgeResponseCallback callback) {
        restoreNative(NativeTools.StringToBytes(bridgeId), type.getValue(), callback);
    }

    /**
     * Closes the bridge: its connections are disconnected, its requests still queued are answered with a
     * cancellation, and its native bridge and threads go. Outside its listeners and callbacks close returns once
     * that teardown has ended (at most 30 seconds; a listener that blocks longer is left to finish); inside one of
     * this library's listeners or callbacks it returns at once and the teardown goes on by itself, since it waits
     * for the call under way. Events still under way may reach the listeners with a null bridge. Later calls of
     * other methods are refused; a second close does nothing.
     */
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
