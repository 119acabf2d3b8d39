package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The network part of a bridge's configuration; members the bridge did not report are null. */
public class BridgeNetworkConfiguration {
    private Integer zigbeeChannel;
    private byte[] mac;
    private Boolean dhcp;
    private byte[] ipAddress;
    private byte[] netmask;
    private byte[] gateway;

    public BridgeNetworkConfiguration() {
    }

    public Integer getZigbeeChannel() {
        return zigbeeChannel;
    }

    public void setZigbeeChannel(Integer zigbeeChannel) {
        this.zigbeeChannel = zigbeeChannel;
    }

    public String getMac() {
        return NativeTools.BytesToString(mac);
    }

    public Boolean getDhcp() {
        return dhcp;
    }

    public void setDhcp(Boolean dhcp) {
        this.dhcp = dhcp;
    }

    public String getIpAddress() {
        return NativeTools.BytesToString(ipAddress);
    }

    public void setIpAddress(String ipAddress) {
        this.ipAddress = NativeTools.StringToBytes(ipAddress);
    }

    public String getNetmask() {
        return NativeTools.BytesToString(netmask);
    }

    public void setNetmask(String netmask) {
        this.netmask = NativeTools.StringToBytes(netmask);
    }

    public String getGateway() {
        return NativeTools.BytesToString(gateway);
    }

    public void setGateway(String gateway) {
        this.gateway = NativeTools.StringToBytes(gateway);
    }
}
