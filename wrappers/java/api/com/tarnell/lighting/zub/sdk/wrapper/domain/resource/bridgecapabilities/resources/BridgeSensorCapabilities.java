package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

/** The sensor capabilities: sensors in all and per sub-type (null where the bridge did not say). */
public class BridgeSensorCapabilities extends BridgeResourceCapabilities {
    private Integer[] availableSensorsPerSubType = new Integer[3];

    public BridgeSensorCapabilities(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 115;
    }

    /** A copy of the three per-sub-type counts. */
    public synchronized Integer[] getAvailableSensorsPerSubType() {
        return availableSensorsPerSubType.clone();
    }

    synchronized void setAvailableSensorsPerSubType(Integer[] available) {
        this.availableSensorsPerSubType = available == null ? new Integer[3] : available.clone();
    }
}
