package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ModelObject;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The streaming part of an entertainment group; a member is null when the bridge reported none. */
public class GroupStream extends ModelObject {
    private Boolean active;
    private byte[] owner;
    private byte[] proxyNode;
    private ProxyMode proxyMode;

    /** A stream with every member null. */
    public GroupStream() {
    }

    /**
     * Whether the group is streaming now.
     *
     * @return the flag, or null
     */
    public Boolean getActive() {
        return active;
    }

    /**
     * Starts or stops streaming (for the whitelist entry that owns the stream).
     *
     * @param active true to stream
     */
    public void setActive(Boolean active) {
        this.active = active;
        edited();
    }

    /**
     * The user name of the whitelist entry streaming to the group.
     *
     * @return the user name, or null
     */
    public String getOwner() {
        return NativeTools.BytesToString(owner);
    }

    /**
     * Sets the owner.
     *
     * @param owner the user name of a whitelist entry
     */
    public void setOwner(String owner) {
        this.owner = NativeTools.StringToBytes(owner);
        edited();
    }

    /**
     * The path of the light that forwards the stream, such as "/lights/1".
     *
     * @return the path, or null
     */
    public String getProxyNode() {
        return NativeTools.BytesToString(proxyNode);
    }

    /**
     * Sets the proxy node (with {@link ProxyMode#MANUAL}).
     *
     * @param proxyNode the path of a light, starting with "/"
     */
    public void setProxyNode(String proxyNode) {
        this.proxyNode = NativeTools.StringToBytes(proxyNode);
        edited();
    }

    /**
     * How the proxy node is chosen.
     *
     * @return the mode, or null
     */
    public ProxyMode getProxyMode() {
        return proxyMode;
    }

    /**
     * Sets how the proxy node is chosen.
     *
     * @param proxyMode the mode
     */
    public void setProxyMode(ProxyMode proxyMode) {
        this.proxyMode = proxyMode;
        edited();
    }
}
