package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Group;
import java.util.ArrayList;
import java.util.List;

/**
 * A luminaire made of several light sources. A refresh replaces the list of light sources under this object's lock;
 * readers get copies.
 */
public class MultiSourceLuminaire extends Device {
    private final long sessionKey;
    private boolean complete;
    private int updateMode;
    private int lightType;
    private LightConfiguration config;
    private Group group;
    private List<LightSource> lightSources;

    public MultiSourceLuminaire(long sessionKey, byte[] identifier) {
        this.sessionKey = sessionKey;
        this.identifier = identifier;
    }

    public long getSessionKey() {
        return sessionKey;
    }

    @Override
    public int getTypeAsInt() {
        return 251;
    }

    @Override
    public boolean isOfType(int type) {
        return type == 202 || super.isOfType(type);
    }

    public boolean isComplete() {
        return complete;
    }

    public int getUpdateModeAsInt() {
        return updateMode;
    }

    public void setUpdateModeFromInt(int updateMode) {
        this.updateMode = updateMode;
    }

    public int getLightType() {
        return lightType;
    }

    public void setLightType(int lightType) {
        this.lightType = lightType;
    }

    public LightConfiguration getLightConfiguration() {
        return config;
    }

    public Group getGroup() {
        return group;
    }

    public synchronized void addLightSource(LightSource source) {
        List<LightSource> grown = lightSources == null ? new ArrayList<>() : new ArrayList<>(lightSources);
        grown.add(source);
        lightSources = grown;
    }

    public synchronized List<LightSource> getLightSources() {
        return lightSources == null ? new ArrayList<>() : new ArrayList<>(lightSources);
    }

    /**
     * Sends a new state to the bridge with the given update mode; only what differs from the state the library holds
     * is sent. The answer arrives on the callback (may be null) on a library thread; a refusal answers at once, on
     * this thread.
     */
    public void updateState(LightState lightState, BridgeConnectionType type, BridgeResponseCallback callback,
            int updateMode) {
        updateStateNative(lightState, type.getValue(), callback, updateMode);
    }

    /** Sends a new configuration (its name) to the bridge; answered as the state update. */
    public void updateConfiguration(LightConfiguration configuration, BridgeConnectionType type,
            BridgeResponseCallback callback) {
        updateConfigurationNative(configuration, type.getValue(), callback);
    }

    /** Refreshes this object from the library's model of the bridge. */
    public void sync() {
        syncNative();
    }

    private native void updateStateNative(LightState lightState, int type, BridgeResponseCallback callback,
            int updateMode);

    private native void updateConfigurationNative(LightConfiguration configuration, int type,
            BridgeResponseCallback callback);

    private native void syncNative();
}
