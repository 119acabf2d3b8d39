package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * A sensor of a bridge. The generic sensor carries only its identifier; each kind extends it and adds its type text,
 * sub-type, state and configuration.
 */
public class Sensor extends Device {
    /** The key of the bridge session the sensor belongs to. */
    protected final long sessionKey;
    /** The bridge's type text of the sensor (such as "ZLLPresence"), as bytes. */
    protected byte[] sensorType;
    /** The sub-type number the library gave the type text; -1 for none. */
    protected int sensorSubType = -1;
    /** The sensor's state, or null. */
    protected SensorState sensorState;
    /** The sensor's configuration, or null. */
    protected SensorConfiguration sensorConfiguration;

    /** A sensor of no bridge. */
    public Sensor() {
        this(0);
    }

    /**
     * A sensor of a bridge.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public Sensor(long sessionKey) {
        this.sessionKey = sessionKey;
    }

    /**
     * The key of the bridge session this sensor belongs to.
     *
     * @return the key
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * The kind of device; the sensor families answer their own number.
     *
     * @return 203
     */
    @Override
    public int getTypeAsInt() {
        return 203;
    }

    /**
     * Whether the sensor is of a kind: a sensor (203), its family's own number, or a device (22).
     *
     * @param type a kind's number
     * @return true when it is
     */
    @Override
    public boolean isOfType(int type) {
        return type == 203 || super.isOfType(type);
    }

    /**
     * The bridge's type text of the sensor, such as "ZLLPresence" or "CLIPGenericFlag".
     *
     * @return the text, or null
     */
    public String getSensorType() {
        return NativeTools.BytesToString(sensorType);
    }

    /**
     * The sub-type number the library gave the sensor's type text.
     *
     * @return the number, -1 when it has none
     */
    public int getSensorSubTypeAsInt() {
        return sensorSubType;
    }

    /**
     * Sets the sub-type number (as the library computes it).
     *
     * @param subType the number, -1 for none
     */
    public void setSensorSubTypeFromInt(int subType) {
        this.sensorSubType = subType;
        edited();
    }

    /**
     * The sensor's state as the bridge last reported it.
     *
     * @return the state, or null
     */
    public SensorState getState() {
        return handOut(sensorState);
    }

    /**
     * Sets the state of a sensor to create.
     *
     * @param state the state
     */
    public void setState(SensorState state) {
        this.sensorState = state;
        edited();
    }

    /**
     * The sensor's configuration as the bridge last reported it.
     *
     * @return the configuration, or null
     */
    public SensorConfiguration getConfiguration() {
        return handOut(sensorConfiguration);
    }

    /**
     * Sets the configuration of a sensor to create.
     *
     * @param configuration the configuration
     */
    public void setConfiguration(SensorConfiguration configuration) {
        this.sensorConfiguration = configuration;
        edited();
    }

    /**
     * Sends a new state to the sensor (only software sensors, such as generic flag and status sensors, take one).
     *
     * @param state the wish; only its members that are set are sent
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (a refusal at once, on the calling thread); may be
     * null
     * @param useDelta true to send only what differs from what the library holds
     */
    public void updateState(SensorState state, BridgeConnectionType type, BridgeResponseCallback callback,
            boolean useDelta) {
        updateStateNative(state, type.getValue(), callback, useDelta);
    }

    /**
     * Sends a new configuration to the sensor (name, on, sensitivity, thresholds, ...).
     *
     * @param configuration the wish; only its members that are set are sent
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (a refusal at once, on the calling thread); may be
     * null
     * @param useDelta true to send only what differs from what the library holds
     */
    public void updateConfiguration(SensorConfiguration configuration, BridgeConnectionType type,
            BridgeResponseCallback callback, boolean useDelta) {
        updateConfigurationNative(configuration, type.getValue(), callback, useDelta);
    }

    /**
     * Asks the bridge for this sensor again; this object is refreshed in place before the callback runs,
     * which a bridge state counts as an edit of it.
     *
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread, after this object was refreshed; may be null
     */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        edited();
        fetchNative(type.getValue(), callback);
    }

    private native void updateStateNative(SensorState state, int type, BridgeResponseCallback callback,
            boolean useDelta);

    private native void updateConfigurationNative(SensorConfiguration configuration, int type,
            BridgeResponseCallback callback, boolean useDelta);

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
