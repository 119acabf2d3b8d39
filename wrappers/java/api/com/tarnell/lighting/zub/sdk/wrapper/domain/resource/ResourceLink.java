package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.DomainObject;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.List;

/** A resource link of a bridge: a named list of links to other objects. Members not reported are null. */
public class ResourceLink extends BridgeResource {
    private byte[] identifier;
    private byte[] name;
    private byte[] description;
    private ResourceLinkType type;
    private Integer classId;
    private byte[] owner;
    private Boolean recycle;
    private List<DomainObject> links;

    public ResourceLink(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 110;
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

    public String getDescription() {
        return NativeTools.BytesToString(description);
    }

    public void setDescription(String description) {
        this.description = NativeTools.StringToBytes(description);
    }

    public ResourceLinkType getResourceLinkType() {
        return type;
    }

    public void setResourceLinkType(ResourceLinkType type) {
        this.type = type;
    }

    void setResourceLinkTypeFromInt(int value) {
        this.type = ResourceLinkType.fromValue(value);
    }

    /** The type's number; -1 when the link has none. */
    public int getResourceLinkTypeAsInt() {
        return type == null ? -1 : type.getValue();
    }

    public Integer getClassId() {
        return classId;
    }

    public void setClassId(Integer classId) {
        this.classId = classId;
    }

    public String getOwner() {
        return NativeTools.BytesToString(owner);
    }

    public Boolean getRecycle() {
        return recycle;
    }

    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
    }

    /** A copy of the links; null when the link lists none. */
    public synchronized List<DomainObject> getLinks() {
        return links == null ? null : new ArrayList<>(links);
    }

    public synchronized void setLinks(List<DomainObject> links) {
        this.links = links == null ? null : new ArrayList<>(links);
    }

    synchronized DomainObject[] getLinksAsArray() {
        return links == null ? null : links.toArray(new DomainObject[0]);
    }

    /** Asks the bridge for this resource link again; this object is refreshed before the callback (may be null) runs. */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        fetchNative(type.getValue(), callback);
    }

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
