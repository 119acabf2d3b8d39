package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The type of a group. */
public enum GroupType {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** A group of any lights (the default, and group "0"). */
    LIGHT_GROUP(0),
    /** The light sources of one multi-source luminaire, made by the bridge. */
    LIGHT_SOURCE(1),
    /** A multi-source luminaire, made by the bridge. */
    LUMINAIRE(2),
    /** A room: each light is in at most one room. */
    ROOM(3),
    /** An entertainment area, whose lights can be streamed to. */
    ENTERTAINMENT(4);

    private final int value;

    GroupType(int value) {
        this.value = value;
    }

    /**
     * The library's number of this type.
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
    public static GroupType fromValue(int value) {
        for (GroupType candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
