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
    protected final long sessionKey;
    protected byte[] sensorType;
    protected int sensorSubType = -1;
    protected SensorState sensorState;
    protected SensorConfiguration sensorConfiguration;

    public Sensor() {
        this(0);
    }

    public Sensor(long sessionKey) {
        this.sessionKey = sessionKey;
    }

    public long getSessionKey() {
        return sessionKey;
    }

    @Override
    public int getTypeAsInt() {
        return 203;
    }

    @Override
    public boolean isOfType(int type) {
        return type == 203 || super.isOfType(type);
    }

    public String getSensorType() {
        return NativeTools.BytesToString(sensorType);
    }

    /** The sub-type number the library gave the sensor's type text; -1 when it has none. */
    public int getSensorSubTypeAsInt() {
        return sensorSubType;
    }

    public void setSensorSubTypeFromInt(int subType) {
        this.sensorSubType = subType;
    }

    public SensorState getState() {
        return sensorState;
    }

    public void setState(SensorState state) {
        this.sensorState = state;
    }

    public SensorConfiguration getConfiguration() {
        return sensorConfiguration;
    }

    public void setConfiguration(SensorConfiguration configuration) {
        this.sensorConfiguration = configuration;
    }

    /**
     * Sends a new state to the bridge; with useDelta only what differs from the state the library holds. The answer
     * arrives on the callback (may be null) on a library thread; a refusal answers at once, on this thread.
     */
    public void updateState(SensorState state, BridgeConnectionType type, BridgeResponseCallback callback,
            boolean useDelta) {
        updateStateNative(state, type.getValue(), callback, useDelta);
    }

    /** Sends a new configuration to the bridge; answered as {@link #updateState}. */
    public void updateConfiguration(SensorConfiguration configuration, BridgeConnectionType type,
            BridgeResponseCallback callback, boolean useDelta) {
        updateConfigurationNative(configuration, type.getValue(), callback, useDelta);
    }

    /** Asks the bridge for this sensor again; this object is refreshed before the callback (may be null) runs. */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        fetchNative(type.getValue(), callback);
    }

    private native void updateStateNative(SensorState state, int type, BridgeResponseCallback callback,
            boolean useDelta);

    private native void updateConfigurationNative(SensorConfiguration configuration, int type,
            BridgeResponseCallback callback, boolean useDelta);

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
