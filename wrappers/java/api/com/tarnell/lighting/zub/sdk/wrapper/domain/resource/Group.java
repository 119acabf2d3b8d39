package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightState;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.List;

/**
 * A group of lights of a bridge: a room, a zone, an entertainment area, or the group every light is in ("0").
 * Members the bridge did not report are null. Change it with the bridge's {@code updateResource}, switch its
 * lights with {@link #apply(LightState, BridgeConnectionType, BridgeResponseCallback)}.
 */
public class Group extends BridgeResource {
    private byte[] identifier;
    private byte[] name;
    private byte[] modelId;
    private GroupType type;
    private Boolean recycle;
    private GroupClass groupClass;
    private byte[][] lightIds;
    private GroupStream stream;
    private GroupLightLocation[] lightLocations;
    private GroupState groupState;

    /**
     * A group of a bridge, with every member null.
     *
     * @param sessionKey the key of the bridge the group belongs to (the bridge's {@code getSessionKey()}); 0 for
     *        none
     */
    public Group(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 102
     */
    @Override
    public int getDomainType() {
        return 102;
    }

    /**
     * The group's identifier on the bridge.
     *
     * @return the identifier ("0" is the group of all lights), or null for a group not yet created
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * Sets the identifier of the group to change or delete.
     *
     * @param identifier the identifier on the bridge
     */
    public void setIdentifier(String identifier) {
        this.identifier = NativeTools.StringToBytes(identifier);
        edited();
    }

    /**
     * The group's name.
     *
     * @return the name (1 to 32 characters on the bridge), or null
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }

    /**
     * Sets the name.
     *
     * @param name the name, 1 to 32 characters
     */
    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
        edited();
    }

    /**
     * The model id of a luminaire or light-source group, which the bridge makes itself.
     *
     * @return the model id, or null
     */
    public String getModelId() {
        return NativeTools.BytesToString(modelId);
    }

    /**
     * The group's type.
     *
     * @return the type, or null
     */
    public GroupType getGroupType() {
        return type;
    }

    /**
     * Sets the type of a group to create (the bridge does not change it later).
     *
     * @param type the type
     */
    public void setGroupType(GroupType type) {
        this.type = type;
        edited();
    }

    void setGroupType(int value) {
        this.type = GroupType.fromValue(value);
    }

    /**
     * The type's number.
     *
     * @return the number, -1 when the group has no type
     */
    public int getGroupTypeAsInt() {
        return type == null ? -1 : type.getValue();
    }

    /**
     * The kind of room of a room or zone.
     *
     * @return the class, or null
     */
    public GroupClass getGroupClass() {
        return groupClass;
    }

    /**
     * Sets the kind of room.
     *
     * @param groupClass the class
     */
    public void setGroupClass(GroupClass groupClass) {
        this.groupClass = groupClass;
        edited();
    }

    void setGroupClassFromInt(int value) {
        this.groupClass = GroupClass.fromValue(value);
    }

    /**
     * The class's number.
     *
     * @return the number, -1 when the group has no class
     */
    public int getGroupClassAsInt() {
        return groupClass == null ? -1 : groupClass.getValue();
    }

    /**
     * Whether the bridge may delete the group once no resource uses it.
     *
     * @return the flag, or null
     */
    public Boolean getRecycle() {
        return recycle;
    }

    /**
     * Sets whether the bridge may delete the group once no resource uses it.
     *
     * @param recycle the flag
     */
    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
        edited();
    }

    /**
     * The identifiers of the group's lights.
     *
     * @return a copy, or null when the group lists none
     */
    public synchronized List<String> getLightIds() {
        if (lightIds == null) {
            return null;
        }
        List<String> ids = new ArrayList<>();
        for (byte[] id : lightIds) {
            if (id != null) {
                ids.add(NativeTools.BytesToString(id));
            }
        }
        return ids;
    }

    /**
     * Replaces the identifiers of the group's lights.
     *
     * @param ids light identifiers ("1", "2", ...); null for none
     */
    public synchronized void setLightIds(List<String> ids) {
        byte[][] made = null;
        if (ids != null) {
            made = new byte[ids.size()][];
            for (int i = 0; i < made.length; ++i) {
                made[i] = NativeTools.StringToBytes(ids.get(i));
            }
        }
        lightIds = made;
        edited();
    }

    /**
     * The streaming state of an entertainment group.
     *
     * @return the stream, or null for other groups
     */
    public GroupStream getStream() {
        return handOut(stream);
    }

    /**
     * Sets the streaming state of an entertainment group.
     *
     * @param stream the stream
     */
    public void setStream(GroupStream stream) {
        this.stream = stream;
        edited();
    }

    /**
     * Where the lights of an entertainment group stand.
     *
     * @return a copy, or null when the group has none
     */
    public synchronized GroupLightLocation[] getLightLocations() {
        return lightLocations == null ? null : lightLocations.clone();
    }

    /**
     * Replaces the light locations.
     *
     * @param locations the locations, or null
     */
    public synchronized void setLightLocations(GroupLightLocation[] locations) {
        this.lightLocations = locations == null ? null : locations.clone();
        edited();
    }

    /**
     * Whether any or all of the group's lights are on (reported by the bridge).
     *
     * @return the state, or null
     */
    public GroupState getGroupState() {
        return groupState;
    }

    /**
     * Asks the bridge for this group again; this object is refreshed in place before the callback runs,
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

    /**
     * Refreshes this object in place from the library's model of the bridge; nothing is sent. A bridge state
     * counts that as an edit of this object (see {@link com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState}).
     */
    public void sync() {
        edited();
        syncNative();
    }

    /**
     * Shows a scene on the group's lights (each light takes the scene's state for it).
     *
     * @param scene the scene (its identifier is what counts)
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread; may be null
     */
    public void apply(Scene scene, BridgeConnectionType type, BridgeResponseCallback callback) {
        applySceneNative(scene, type.getValue(), callback);
    }

    /**
     * Sends one light state to every light of the group (for example on, brightness and a transition time).
     *
     * @param state the state; only its members that are set are sent
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread; may be null
     */
    public void apply(LightState state, BridgeConnectionType type, BridgeResponseCallback callback) {
        applyLightStateNative(state, type.getValue(), callback);
    }

    /**
     * Puts the light identifiers through the library's rules (a compound light stands for its members) and
     * removes a light.
     *
     * @param identifier the light to remove, or null to remove none
     */
    public void syncLightIds(String identifier) {
        edited();
        syncLightIdsNative(identifier);
    }

    /** Puts the light locations through the library's rules (only lights of the group keep a location). */
    public void syncLightLocations() {
        edited();
        syncLightLocationsNative();
    }

    /**
     * Adds a light location.
     *
     * @param location the location; null changes nothing
     */
    public void addLightLocation(GroupLightLocation location) {
        edited();
        addLightLocationNative(location);
    }

    /**
     * Removes the location of a light.
     *
     * @param lightIdentifier the light's identifier
     * @return 0, or the library's code (-104 {@link
     * com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode#ITEM_NOT_FOUND} when the group has no location for it)
     */
    public int removeLightLocation(String lightIdentifier) {
        edited();
        return removeLightLocationNative(lightIdentifier);
    }

    private native void syncNative();

    private native void applySceneNative(Scene scene, int type, BridgeResponseCallback callback);

    private native void applyLightStateNative(LightState state, int type, BridgeResponseCallback callback);

    private native void syncLightIdsNative(String identifier);

    private native void syncLightLocationsNative();

    private native void addLightLocationNative(GroupLightLocation location);

    private native int removeLightLocationNative(String lightIdentifier);

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
