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

    /**
     * An entry, as the library makes them.
     *
     * @param uniqueId the bridge's unique id, as UTF-8 bytes
     * @param ipAddress its address, as UTF-8 bytes
     * @param name its name, as UTF-8 bytes
     * @param firstConnectedMs when this device first connected to it, in milliseconds since 1970 (UTC)
     * @param lastConnectedMs when this device last connected to it, in milliseconds since 1970 (UTC)
     */
    public KnownBridge(byte[] uniqueId, byte[] ipAddress, byte[] name, long firstConnectedMs, long lastConnectedMs) {
        this.uniqueId = uniqueId;
        this.ipAddress = ipAddress;
        this.name = name;
        this.firstConnectedMs = firstConnectedMs;
        this.lastConnectedMs = lastConnectedMs;
    }

    /**
     * The bridge's unique id.
     *
     * @return the id
     */
    public String getUniqueId() {
        return NativeTools.BytesToString(uniqueId);
    }

    /**
     * The bridge's address when it was last connected to.
     *
     * @return the address
     */
    public String getIpAddress() {
        return NativeTools.BytesToString(ipAddress);
    }

    /**
     * The bridge's name when it was last connected to.
     *
     * @return the name
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }

    /**
     * When this device first connected to the bridge.
     *
     * @return the time
     */
    public Date getFirstConnected() {
        return new Date(firstConnectedMs);
    }

    /**
     * When this device last connected to the bridge.
     *
     * @return the time
     */
    public Date getLastConnected() {
        return new Date(lastConnectedMs);
    }
}
