package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.knowledgebase.LightInfo;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * A light of a bridge: its state, configuration and catalogue entry. Inside a multi-source luminaire it names
 * its light source and luminaire. Change it with {@link #updateState}.
 */
public class LightPoint extends Device {
    /** The key of the bridge session the light belongs to. */
    protected final long sessionKey;
    /**
     * The light's type number (0 no state, 1 on/off only, 2 dimmable, 3 colour, 4 colour temperature, 5 colour and
     * colour temperature).
     */
    protected int lightType;
    /** The identifier of the light source it belongs to, as bytes, or null. */
    protected byte[] lsIdentifier;
    /** The identifier of the luminaire it belongs to, as bytes, or null. */
    protected byte[] mslIdentifier;
    private LightState state;
    private LightInfo info;
    private LightConfiguration config;

    /**
     * A light of a bridge, as the library makes them.
     *
     * @param sessionKey the bridge session's key
     * @param identifier the light's identifier, as UTF-8 bytes
     * @param lightType the light's type number (0 no state, 1 on/off only, 2 dimmable, 3 colour, 4 colour
     * temperature, 5 colour and colour temperature)
     */
    public LightPoint(long sessionKey, byte[] identifier, int lightType) {
        this.sessionKey = sessionKey;
        this.identifier = identifier;
        this.lightType = lightType;
    }

    /**
     * The key of the bridge session this light belongs to.
     *
     * @return the key
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * The kind of device.
     *
     * @return 202
     */
    @Override
    public int getTypeAsInt() {
        return 202;
    }

    /**
     * What the light can show, from the state it was first read with.
     *
     * @return 0 no state, 1 on/off only, 2 dimmable, 3 colour, 4 colour temperature, 5 colour and colour temperature
     */
    public int getLightType() {
        return lightType;
    }

    /**
     * The light source this light belongs to.
     *
     * @return the identifier, or null when it is not part of one
     */
    public String getLightSourceIdentifier() {
        return NativeTools.BytesToString(lsIdentifier);
    }

    /**
     * The multi-source luminaire this light belongs to.
     *
     * @return the identifier, or null when it is not part of one
     */
    public String getLuminaireIdentifier() {
        return NativeTools.BytesToString(mslIdentifier);
    }

    /**
     * The light's state as this object holds it. For a light of a {@link
     * com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState}, that is the state the library's model held at the last
     * refresh, unless the light was edited since. The object returned is the light's own: a setter called on it edits
     * the light, so the bridge state's next refresh puts a new light object with the model's state in its place and
     * leaves this light and this state as they are (see {@link com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState}).
     * To change the light on the bridge, pass the edited state to {@link #updateState}.
     *
     * @return the state, or null
     */
    public LightState getLightState() {
        return handOut(state);
    }

    /**
     * The light's model entry in the device catalogue: gamut, features and ranges.
     *
     * @return the entry, or null for a model the catalogue does not know
     */
    public LightInfo getInfo() {
        return info;
    }

    /**
     * The light's configuration: name, model, versions. The object returned is the light's own: a setter called on it
     * edits the light (see {@link #getLightState()}).
     *
     * @return the configuration, or null
     */
    public LightConfiguration getLightConfiguration() {
        return handOut(config);
    }

    /**
     * Sends a new state to the light (the light and the library's model change once the bridge confirmed).
     *
     * @param lightState the wish; only its members that are set are sent
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (a refusal at once, on the calling thread); may be
     * null
     * @param useDelta true to send only what differs from the state the library holds
     */
    public void updateState(LightState lightState, BridgeConnectionType type, BridgeResponseCallback callback,
            boolean useDelta) {
        updateStateNative(lightState, type.getValue(), callback, useDelta);
    }

    /**
     * Renames the light.
     *
     * @param configuration the configuration with the new name
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread (a refusal at once, on the calling thread); may be
     * null
     * @param useDelta true to send only what differs from the state the library holds
     */
    public void updateConfiguration(LightConfiguration configuration, BridgeConnectionType type,
            BridgeResponseCallback callback, boolean useDelta) {
        updateConfigurationNative(configuration, type.getValue(), callback, useDelta);
    }

    /**
     * Refreshes this object in place from the library's model of the bridge; nothing is sent. A bridge state counts
     * that as an edit of the light: its next refresh puts a new object in this one's place.
     */
    public void sync() {
        edited();
        syncNative();
    }

    /**
     * Asks the bridge for this light again; this object is refreshed in place before the callback runs. A bridge
     * state counts that as an edit of the light, as {@link #sync()} says.
     *

     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread, after this object was refreshed; may be null
     */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        edited();
        fetchNative(type.getValue(), callback);
    }

    private native void updateStateNative(LightState lightState, int type, BridgeResponseCallback callback,
            boolean useDelta);

    private native void updateConfigurationNative(LightConfiguration configuration, int type,
            BridgeResponseCallback callback, boolean useDelta);

    private native void syncNative();

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
