package com.tarnell.lighting.zub.sdk.wrapper.knownbridges;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Date;

/** A bridge this device has been connected to: its id, address and name then, and when it was first and last seen. */
public class KnownBridge {
    private final byte[] uniqueId;
    private final byte[] ipAddress;
    private final byte[] name;
    private final long firstConnectedMs;
    private final long lastConnectedMs;

    public KnownBridge(byte[] uniqueId, byte[] ipAddress, byte[] name, long firstConnectedMs, long lastConnectedMs) {
        this.uniqueId = uniqueId;
        this.ipAddress = ipAddress;
        this.name = name;
        this.firstConnectedMs = firstConnectedMs;
        this.lastConnectedMs = lastConnectedMs;
    }

    public String getUniqueId() {
        return NativeTools.BytesToString(uniqueId);
    }

    public String getIpAddress() {
        return NativeTools.BytesToString(ipAddress);
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }

    public Date getFirstConnected() {
        return new Date(firstConnectedMs);
    }

    public Date getLastConnected() {
        return new Date(lastConnectedMs);
    }
}
