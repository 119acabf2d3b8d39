package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Group;
import java.util.ArrayList;
import java.util.List;

/**
 * One light source of a luminaire: its light points. A refresh replaces the list of lights under this object's lock;
 * readers get copies.
 */
public class LightSource extends LightPoint {
    private boolean complete;
    private int updateMode;
    private Group group;
    private List<LightPoint> lights;

    public LightSource(long sessionKey, byte[] identifier, byte[] luminaireIdentifier) {
        super(sessionKey, identifier, 0);
        this.mslIdentifier = luminaireIdentifier;
    }

    @Override
    public int getTypeAsInt() {
        return 252;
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

    public void setLightType(int lightType) {
        this.lightType = lightType;
    }

    public Group getGroup() {
        return group;
    }

    public synchronized void addLightPoint(LightPoint light) {
        List<LightPoint> grown = lights == null ? new ArrayList<>() : new ArrayList<>(lights);
        grown.add(light);
        lights = grown;
    }

    public synchronized List<LightPoint> getLights() {
        return lights == null ? new ArrayList<>() : new ArrayList<>(lights);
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
    @Override
    public void sync() {
        syncNative();
    }

    private native void updateStateNative(LightState lightState, int type, BridgeResponseCallback callback,
            int updateMode);

    private native void updateConfigurationNative(LightConfiguration configuration, int type,
            BridgeResponseCallback callback);

    private native void syncNative();
}
