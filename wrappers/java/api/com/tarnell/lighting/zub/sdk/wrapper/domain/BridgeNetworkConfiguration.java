package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The network part of a bridge's configuration; members the bridge did not report are null. */
public class BridgeNetworkConfiguration extends ModelObject {
    private Integer zigbeeChannel;
    private byte[] mac;
    private Boolean dhcp;
    private byte[] ipAddress;
    private byte[] netmask;
    private byte[] gateway;

    /** Settings with every member null. */
    public BridgeNetworkConfiguration() {
    }

    /**
     * The radio channel the bridge uses for its lights.
     *
     * @return 11, 15, 20 or 25; null when not reported
     */
    public Integer getZigbeeChannel() {
        return zigbeeChannel;
    }

    /**
     * Moves the lights to another radio channel.
     *
     * @param zigbeeChannel 11, 15, 20 or 25
     */
    public void setZigbeeChannel(Integer zigbeeChannel) {
        this.zigbeeChannel = zigbeeChannel;
        edited();
    }

    /**
     * The bridge's MAC address, such as "02:46:19:aa:bb:cc".
     *
     * @return the address, or null
     */
    public String getMac() {
        return NativeTools.BytesToString(mac);
    }

    /**
     * Whether the bridge takes its address from DHCP.
     *
     * @return the flag, or null
     */
    public Boolean getDhcp() {
        return dhcp;
    }

    /**
     * Sets whether the bridge takes its address from DHCP.
     *
     * @param dhcp true for DHCP
     */
    public void setDhcp(Boolean dhcp) {
        this.dhcp = dhcp;
        edited();
    }

    /**
     * The bridge's IPv4 address.
     *
     * @return the address in dotted form, or null
     */
    public String getIpAddress() {
        return NativeTools.BytesToString(ipAddress);
    }

    /**
     * Sets a fixed IPv4 address (with DHCP off).
     *
     * @param ipAddress the address in dotted form
     */
    public void setIpAddress(String ipAddress) {
        this.ipAddress = NativeTools.StringToBytes(ipAddress);
        edited();
    }

    /**
     * The network mask.
     *
     * @return the mask in dotted form, or null
     */
    public String getNetmask() {
        return NativeTools.BytesToString(netmask);
    }

    /**
     * Sets the network mask (with DHCP off).
     *
     * @param netmask the mask in dotted form
     */
    public void setNetmask(String netmask) {
        this.netmask = NativeTools.StringToBytes(netmask);
        edited();
    }

    /**
     * The default gateway.
     *
     * @return the address in dotted form, or null
     */
    public String getGateway() {
        return NativeTools.BytesToString(gateway);
    }

    /**
     * Sets the default gateway (with DHCP off).
     *
     * @param gateway the address in dotted form
     */
    public void setGateway(String gateway) {
        this.gateway = NativeTools.StringToBytes(gateway);
        edited();
    }
}
