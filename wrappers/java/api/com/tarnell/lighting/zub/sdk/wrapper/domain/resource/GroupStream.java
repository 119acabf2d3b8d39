package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The streaming part of an entertainment group; a member is null when the bridge reported none. */
public class GroupStream {
    private Boolean active;
    private byte[] owner;
    private byte[] proxyNode;
    private ProxyMode proxyMode;

    public GroupStream() {
    }

    public Boolean getActive() {
        return active;
    }

    public void setActive(Boolean active) {
        this.active = active;
    }

    public String getOwner() {
        return NativeTools.BytesToString(owner);
    }

    public void setOwner(String owner) {
        this.owner = NativeTools.StringToBytes(owner);
    }

    public String getProxyNode() {
        return NativeTools.BytesToString(proxyNode);
    }

    public void setProxyNode(String proxyNode) {
        this.proxyNode = NativeTools.StringToBytes(proxyNode);
    }

    public ProxyMode getProxyMode() {
        return proxyMode;
    }

    public void setProxyMode(ProxyMode proxyMode) {
        this.proxyMode = proxyMode;
    }
}
