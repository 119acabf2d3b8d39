package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The group class (the kind of room), as numbered by the native library. */
public enum GroupClass {
    UNKNOWN(-1),
    NONE(0),
    LIVING_ROOM(1),
    KITCHEN(2),
    DINING(3),
    BEDROOM(4),
    KIDS_BEDROOM(5),
    BATHROOM(6),
    NURSERY(7),
    RECREATION(8),
    OFFICE(9),
    GYM(10),
    HALLWAY(11),
    TOILET(12),
    FRONT_DOOR(13),
    GARAGE(14),
    TERRACE(15),
    GARDEN(16),
    DRIVEWAY(17),
    CARPORT(18),
    TV(19),
    FREE(20),
    OTHER(21);

    private final int value;

    GroupClass(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static GroupClass fromValue(int value) {
        for (GroupClass candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
