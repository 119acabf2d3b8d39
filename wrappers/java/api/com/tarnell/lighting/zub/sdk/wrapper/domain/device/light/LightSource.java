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

    /**
     * A light source of a luminaire, as the library makes them.
     *
     * @param sessionKey the bridge session's key
     * @param identifier its identifier, as UTF-8 bytes
     * @param luminaireIdentifier the luminaire's identifier, as UTF-8 bytes
     */
    public LightSource(long sessionKey, byte[] identifier, byte[] luminaireIdentifier) {
        super(sessionKey, identifier, 0);
        this.mslIdentifier = luminaireIdentifier;
    }

    /**
     * The kind of device.
     *
     * @return 252
     */
    @Override
    public int getTypeAsInt() {
        return 252;
    }

    /**
     * Whether the light source is of a kind: 252, a light (202), or a device (22).
     *
     * @param type a kind's number
     * @return true when it is
     */
    @Override
    public boolean isOfType(int type) {
        return type == 202 || super.isOfType(type);
    }

    /**
     * Whether every light of the source is known to the bridge's state.
     *
     * @return the flag
     */
    public boolean isComplete() {
        return complete;
    }

    /**
     * How a state sent to the source is applied: 0 as one action of its group, any other value light by light.
     *
     * @return the mode's number
     */
    public int getUpdateModeAsInt() {
        return updateMode;
    }

    /**
     * Sets how a state sent to the source is applied.
     *
     * @param updateMode 0 as one group action, any other value light by light
     */
    public void setUpdateModeFromInt(int updateMode) {
        this.updateMode = updateMode;
        edited();
    }

    /**
     * Sets the source's light type number (as the library computes it).
     *
     * @param lightType 0 no state, 1 on/off only, 2 dimmable, 3 colour, 4 colour temperature, 5 colour and colour
     * temperature
     */
    public void setLightType(int lightType) {
        this.lightType = lightType;
        edited();
    }

    /**
     * The group that stands for the source on the bridge.
     *
     * @return the group, or null
     */
    public Group getGroup() {
        return handOut(group);
    }

    /**
     * Adds a light to the source (as the library builds it).
     *
     * @param light the light
     */
    public synchronized void addLightPoint(LightPoint light) {
        List<LightPoint> grown = lights == null ? new ArrayList<>() : new ArrayList<>(lights);
        grown.add(light);
        lights = grown;
        edited();
    }

    /**
     * The source's lights.
     *
     * @return a copy, or null when there are none
     */
    public synchronized List<LightPoint> getLights() {
        return handOutAll(lights == null ? new ArrayList<>() : new ArrayList<>(lights));
    }

    /**
     * Sends a new state to the source's lights; only what differs from the state the library holds is sent.
     *
     * @param lightState the wish
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (a refusal at once, on the calling thread); may be
     * null
     * @param updateMode 0 as one action of the group, any other value light by light
     */
    public void updateState(LightState lightState, BridgeConnectionType type, BridgeResponseCallback callback,
            int updateMode) {
        updateStateNative(lightState, type.getValue(), callback, updateMode);
    }

    /**
     * Renames the source.
     *
     * @param configuration the configuration with the new name
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (a refusal at once, on the calling thread); may be
     * null
     */
    public void updateConfiguration(LightConfiguration configuration, BridgeConnectionType type,
            BridgeResponseCallback callback) {
        updateConfigurationNative(configuration, type.getValue(), callback);
    }

    /**
     * Refreshes this object in place from the library's model of the bridge; nothing is sent. A bridge state
     * counts that as an edit of this object (see {@link com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState}).
     */
    @Override
    public void sync() {
        edited();
        syncNative();
    }

    private native void updateStateNative(LightState lightState, int type, BridgeResponseCallback callback,
            int updateMode);

    private native void updateConfigurationNative(LightConfiguration configuration, int type,
            BridgeResponseCallback callback);

    private native void syncNative();
}
