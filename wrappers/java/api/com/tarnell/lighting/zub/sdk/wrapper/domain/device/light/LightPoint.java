package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.knowledgebase.LightInfo;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** A light of a bridge; inside a luminaire it names its light source and luminaire. */
public class LightPoint extends Device {
    protected final long sessionKey;
    protected int lightType;
    protected byte[] lsIdentifier;
    protected byte[] mslIdentifier;
    private LightState state;
    private LightInfo info;
    private LightConfiguration config;

    public LightPoint(long sessionKey, byte[] identifier, int lightType) {
        this.sessionKey = sessionKey;
        this.identifier = identifier;
        this.lightType = lightType;
    }

    public long getSessionKey() {
        return sessionKey;
    }

    @Override
    public int getTypeAsInt() {
        return 202;
    }

    public int getLightType() {
        return lightType;
    }

    /** The light source this light belongs to; null when it is not part of one. */
    public String getLightSourceIdentifier() {
        return NativeTools.BytesToString(lsIdentifier);
    }

    public String getLuminaireIdentifier() {
        return NativeTools.BytesToString(mslIdentifier);
    }

    public LightState getLightState() {
        return state;
    }

    public LightInfo getInfo() {
        return info;
    }

    public LightConfiguration getLightConfiguration() {
        return config;
    }

    /**
     * Sends a new state to the bridge; with useDelta only what differs from the state the library holds. The answer
     * arrives on the callback (may be null) on a library thread; a refusal answers at once, on this thread.
     */
    public void updateState(LightState lightState, BridgeConnectionType type, BridgeResponseCallback callback,
            boolean useDelta) {
        updateStateNative(lightState, type.getValue(), callback, useDelta);
    }

    /** Sends a new configuration (its name) to the bridge; answered as {@link #updateState}. */
    public void updateConfiguration(LightConfiguration configuration, BridgeConnectionType type,
            BridgeResponseCallback callback, boolean useDelta) {
        updateConfigurationNative(configuration, type.getValue(), callback, useDelta);
    }

    /** Refreshes this object from the library's model of the bridge. */
    public void sync() {
        syncNative();
    }

    /** Asks the bridge for this light again; this object is refreshed before the callback (may be null) runs. */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        fetchNative(type.getValue(), callback);
    }

    private native void updateStateNative(LightState lightState, int type, BridgeResponseCallback callback,
            boolean useDelta);

    private native void updateConfigurationNative(LightConfiguration configuration, int type,
            BridgeResponseCallback callback, boolean useDelta);

    private native void syncNative();

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
