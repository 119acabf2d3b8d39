package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.bridgecapabilities.resources;

/** The sensor capabilities: sensors in all and per sub-type (null where the bridge did not say). */
public class BridgeSensorCapabilities extends BridgeResourceCapabilities {
    private Integer[] availableSensorsPerSubType = new Integer[3];

    /**
     * Sensor capabilities of a bridge, nothing reported yet.
     *
     * @param sessionKey the bridge's session key; 0 for none
     */
    public BridgeSensorCapabilities(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 115
     */
    @Override
    public int getDomainType() {
        return 115;
    }

    /**
     * How many more sensors of each sub-type the bridge can hold: software (CLIP) sensors, radio sensors, and
     * sensors of the bridge's own radio protocol, in that order.
     *
     * @return a copy of the three counts (an element is null where the bridge did not say)
     */
    public synchronized Integer[] getAvailableSensorsPerSubType() {
        return availableSensorsPerSubType.clone();
    }

    synchronized void setAvailableSensorsPerSubType(Integer[] available) {
        this.availableSensorsPerSubType = available == null ? new Integer[3] : available.clone();
    }
}
