package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** Which part of a bridge's state a refresh updated, as the state listener hears it. */
public enum BridgeStateUpdatedEvent {
    /** A value the library does not know. */
    UNKNOWN(-1),
    /** The state was read for the first time after connecting. */
    INITIALIZED(0),
    /** The whole state was read. */
    FULL_CONFIG(1),
    /** The bridge's configuration. */
    BRIDGE_CONFIG(2),
    /** Lights and groups. */
    LIGHTS_AND_GROUPS(3),
    /** Scenes. */
    SCENES(4),
    /** Sensors and switches. */
    SENSORS_AND_SWITCHES(5),
    /** Rules. */
    RULES(6),
    /** Schedules and timers. */
    SCHEDULES_AND_TIMERS(7),
    /** Resource links. */
    RESOURCE_LINKS(8),
    /** The status of a device search. */
    DEVICE_SEARCH_STATUS(9);

    private final int value;

    BridgeStateUpdatedEvent(int value) {
        this.value = value;
    }

    /**
     * The library's number of this event.
     *
     * @return the number
     */
    public int getValue() {
        return value;
    }

    /**
     * The constant of a library number.
     *
     * @param value the number
     * @return its constant; UNKNOWN for -1 and for any number not listed
     */
    public static BridgeStateUpdatedEvent fromValue(int value) {
        for (BridgeStateUpdatedEvent candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
