package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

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
}
