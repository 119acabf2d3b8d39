package com.tarnell.lighting.zub.sdk.wrapper.discovery;

/** One bridge a search found: the address it answered on and its unique id (which may be empty). */
public class BridgeDiscoveryResult {
    private final String ipAddress;
    private final String uniqueId;

    /**
     * A result.
     *
     * @param ipAddress the address the bridge answered on
     * @param uniqueId the bridge's unique id
     */
    public BridgeDiscoveryResult(String ipAddress, String uniqueId) {
        this.ipAddress = ipAddress;
        this.uniqueId = uniqueId;
    }

    /**
     * The address the bridge answered on (a bridge is found on port 80 only).
     *
     * @return the IPv4 address in dotted form
     */
    public String getIpAddress() {
        return ipAddress;
    }

    /**
     * The bridge's unique id.
     *
     * @return the id (16 hexadecimal digits); empty when the bridge told none
     */
    public String getUniqueId() {
        return uniqueId;
    }
}
