package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The bridge state updated event, as numbered by the native library. */
public enum BridgeStateUpdatedEvent {
    UNKNOWN(-1),
    INITIALIZED(0),
    FULL_CONFIG(1),
    BRIDGE_CONFIG(2),
    LIGHTS_AND_GROUPS(3),
    SCENES(4),
    SENSORS_AND_SWITCHES(5),
    RULES(6),
    SCHEDULES_AND_TIMERS(7),
    RESOURCE_LINKS(8),
    DEVICE_SEARCH_STATUS(9);

    private final int value;

    BridgeStateUpdatedEvent(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static BridgeStateUpdatedEvent fromValue(int value) {
        for (BridgeStateUpdatedEvent candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
