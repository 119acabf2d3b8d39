package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** Options of a connection to a bridge on the local network. */
public class LocalBridgeConnectionOptions extends BridgeConnectionOptions {
    private byte[] connectionIp;

    /** Options with every member unset. */
    public LocalBridgeConnectionOptions() {
    }

    /**
     * Options of a connection to a bridge's address.
     *
     * @param connectionIp the bridge's address: an IPv4 address, optionally with ":port" (such as "192.168.1.2"
     *        or "127.0.0.1:8080")
     * @param appName the application's name, under which the bridge lists the pairing
     * @param deviceName the device's name
     */
    public LocalBridgeConnectionOptions(String connectionIp, String appName, String deviceName) {
        setConnectionIp(connectionIp);
        setAppName(appName);
        setDeviceName(deviceName);
    }

    /**
     * The connection type.
     *
     * @return {@link BridgeConnectionType#LOCAL}
     */
    @Override
    public BridgeConnectionType getConnectionType() {
        return BridgeConnectionType.LOCAL;
    }

    /**
     * The bridge's address.
     *
     * @return the address, optionally with ":port", or null
     */
    public String getConnectionIp() {
        return NativeTools.BytesToString(connectionIp);
    }

    /**
     * Sets the bridge's address.
     *
     * @param connectionIp an IPv4 address, optionally with ":port"
     */
    public void setConnectionIp(String connectionIp) {
        this.connectionIp = NativeTools.StringToBytes(connectionIp);
    }
}
