package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** Options of a connection to a bridge on the local network. */
public class LocalBridgeConnectionOptions extends BridgeConnectionOptions {
    private byte[] connectionIp;

    public LocalBridgeConnectionOptions() {
    }

    public LocalBridgeConnectionOptions(String connectionIp, String appName, String deviceName) {
        setConnectionIp(connectionIp);
        setAppName(appName);
        setDeviceName(deviceName);
    }

    @Override
    public BridgeConnectionType getConnectionType() {
        return BridgeConnectionType.LOCAL;
    }

    public String getConnectionIp() {
        return NativeTools.BytesToString(connectionIp);
    }

    public void setConnectionIp(String connectionIp) {
        this.connectionIp = NativeTools.StringToBytes(connectionIp);
    }
}
