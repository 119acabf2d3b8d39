package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.DomainObject;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.List;

/**
 * A resource link of a bridge: a named list of links to other objects of the bridge, with which an application
 * keeps together what belongs to one of its features. Members the bridge did not report are null.
 */
public class ResourceLink extends BridgeResource {
    private byte[] identifier;
    private byte[] name;
    private byte[] description;
    private ResourceLinkType type;
    private Integer classId;
    private byte[] owner;
    private Boolean recycle;
    private List<DomainObject> links;

    /**
     * A resource link of a bridge, with every member null.
     *
     * @param sessionKey the key of the bridge the resource link belongs to (the bridge's {@code getSessionKey()}); 0
     * for none
     */
    public ResourceLink(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 110
     */
    @Override
    public int getDomainType() {
        return 110;
    }

    /**
     * The resource link's identifier on the bridge.
     *
     * @return the identifier, or null for a resource link not yet created
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * Sets the identifier of the resource link to change or delete.
     *
     * @param identifier the identifier on the bridge
     */
    public void setIdentifier(String identifier) {
        this.identifier = NativeTools.StringToBytes(identifier);
        edited();
    }

    /**
     * The resource link's name.
     *
     * @return the name (up to 32 characters), or null
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }

    /**
     * Sets the name.
     *
     * @param name the name, up to 32 characters
     */
    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
        edited();
    }

    /**
     * The description.
     *
     * @return the description (up to 64 characters), or null
     */
    public String getDescription() {
        return NativeTools.BytesToString(description);
    }

    /**
     * Sets the description.
     *
     * @param description the description, up to 64 characters
     */
    public void setDescription(String description) {
        this.description = NativeTools.StringToBytes(description);
        edited();
    }

    /**
     * The link's type.
     *
     * @return the type, or null
     */
    public ResourceLinkType getResourceLinkType() {
        return type;
    }

    /**
     * Sets the link's type.
     *
     * @param type the type
     */
    public void setResourceLinkType(ResourceLinkType type) {
        this.type = type;
        edited();
    }

    void setResourceLinkTypeFromInt(int value) {
        this.type = ResourceLinkType.fromValue(value);
    }

    /**
     * The type's number.
     *
     * @return the number, -1 when the link has no type
     */
    public int getResourceLinkTypeAsInt() {
        return type == null ? -1 : type.getValue();
    }

    /**
     * The application's class of the link, which tells applications apart.
     *
     * @return the class id, or null
     */
    public Integer getClassId() {
        return classId;
    }

    /**
     * Sets the application's class of the link.
     *
     * @param classId the class id, 1 to 65535
     */
    public void setClassId(Integer classId) {
        this.classId = classId;
        edited();
    }

    /**
     * The user name of the whitelist entry that created the link.
     *
     * @return the user name, or null
     */
    public String getOwner() {
        return NativeTools.BytesToString(owner);
    }

    /**
     * Whether the bridge may delete the link once no resource uses it.
     *
     * @return the flag, or null
     */
    public Boolean getRecycle() {
        return recycle;
    }

    /**
     * Sets whether the bridge may delete the link once no resource uses it.
     *
     * @param recycle the flag
     */
    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
        edited();
    }

    /**
     * The objects linked (groups, scenes, rules, sensors, ...; only their kind and identifier are filled).
     *
     * @return a copy, or null when the link lists none
     */
    public synchronized List<DomainObject> getLinks() {
        return handOutAll(links == null ? null : new ArrayList<>(links));
    }

    /**
     * Replaces the objects linked.
     *
     * @param links the objects (their kind and identifier count), or null
     */
    public synchronized void setLinks(List<DomainObject> links) {
        this.links = links == null ? null : new ArrayList<>(links);
        edited();
    }

    synchronized DomainObject[] getLinksAsArray() {
        return links == null ? null : links.toArray(new DomainObject[0]);
    }

    /**
     * Asks the bridge for this resource link again; this object is refreshed in place before the callback runs,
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

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
