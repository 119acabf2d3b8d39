package com.tarnell.lighting.zub.sdk.wrapper.discovery;

/** One bridge a search found: the address it answered on and its unique id (which may be empty). */
public class BridgeDiscoveryResult {
    private final String ipAddress;
    private final String uniqueId;

    public BridgeDiscoveryResult(String ipAddress, String uniqueId) {
        this.ipAddress = ipAddress;
        this.uniqueId = uniqueId;
    }

    public String getIpAddress() {
        return ipAddress;
    }

    public String getUniqueId() {
        return uniqueId;
    }
}
