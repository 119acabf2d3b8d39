package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightState;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.List;

/** A group of lights of a bridge. Members the bridge did not report are null. */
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

    public Group(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 102;
    }

    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    public void setIdentifier(String identifier) {
        this.identifier = NativeTools.StringToBytes(identifier);
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }

    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
    }

    public String getModelId() {
        return NativeTools.BytesToString(modelId);
    }

    public GroupType getGroupType() {
        return type;
    }

    public void setGroupType(GroupType type) {
        this.type = type;
    }

    void setGroupType(int value) {
        this.type = GroupType.fromValue(value);
    }

    /** The type's number; -1 when the group has none. */
    public int getGroupTypeAsInt() {
        return type == null ? -1 : type.getValue();
    }

    public GroupClass getGroupClass() {
        return groupClass;
    }

    public void setGroupClass(GroupClass groupClass) {
        this.groupClass = groupClass;
    }

    void setGroupClassFromInt(int value) {
        this.groupClass = GroupClass.fromValue(value);
    }

    /** The class's number; -1 when the group has none. */
    public int getGroupClassAsInt() {
        return groupClass == null ? -1 : groupClass.getValue();
    }

    public Boolean getRecycle() {
        return recycle;
    }

    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
    }

    /** A copy of the light identifiers; null when the group lists none. */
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

    /** Replaces the light identifiers (null: none). */
    public synchronized void setLightIds(List<String> ids) {
        if (ids == null) {
            lightIds = null;
            return;
        }
        byte[][] made = new byte[ids.size()][];
        for (int i = 0; i < made.length; ++i) {
            made[i] = NativeTools.StringToBytes(ids.get(i));
        }
        lightIds = made;
    }

    public GroupStream getStream() {
        return stream;
    }

    public void setStream(GroupStream stream) {
        this.stream = stream;
    }

    /** A copy of the light locations; null when the group has none. */
    public synchronized GroupLightLocation[] getLightLocations() {
        return lightLocations == null ? null : lightLocations.clone();
    }

    public synchronized void setLightLocations(GroupLightLocation[] locations) {
        this.lightLocations = locations == null ? null : locations.clone();
    }

    public GroupState getGroupState() {
        return groupState;
    }

    /** Asks the bridge for this group again; this object is refreshed before the callback (may be null) runs. */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        fetchNative(type.getValue(), callback);
    }

    /** Refreshes this object from the library's model of the bridge. */
    public void sync() {
        syncNative();
    }

    /** Sets the scene's light states on the group's lights; answered on the callback (may be null). */
    public void apply(Scene scene, BridgeConnectionType type, BridgeResponseCallback callback) {
        applySceneNative(scene, type.getValue(), callback);
    }

    /** Sends one light state to every light of the group; answered on the callback (may be null). */
    public void apply(LightState state, BridgeConnectionType type, BridgeResponseCallback callback) {
        applyLightStateNative(state, type.getValue(), callback);
    }

    /**
     * Puts the light identifiers through the library's rules (compound lights stand for their members) and, when
     * identifier is not null, removes that light.
     */
    public void syncLightIds(String identifier) {
        syncLightIdsNative(identifier);
    }

    /** Puts the light locations through the library's rules. */
    public void syncLightLocations() {
        syncLightLocationsNative();
    }

    /** Adds a location (a null location changes nothing). */
    public void addLightLocation(GroupLightLocation location) {
        addLightLocationNative(location);
    }

    /** Removes the location of a light; answers the library's return code. */
    public int removeLightLocation(String lightIdentifier) {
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
