package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The group type, as numbered by the native library. */
public enum GroupType {
    UNKNOWN(-1),
    LIGHT_GROUP(0),
    LIGHT_SOURCE(1),
    LUMINAIRE(2),
    ROOM(3),
    ENTERTAINMENT(4);

    private final int value;

    GroupType(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static GroupType fromValue(int value) {
        for (GroupType candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
