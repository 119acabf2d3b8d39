package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The kind of room of a room or zone group. */
public enum GroupClass {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** No class. */
    NONE(0),
    /** Living room. */
    LIVING_ROOM(1),
    /** Kitchen. */
    KITCHEN(2),
    /** Dining room. */
    DINING(3),
    /** Bedroom. */
    BEDROOM(4),
    /** Kids' bedroom. */
    KIDS_BEDROOM(5),
    /** Bathroom. */
    BATHROOM(6),
    /** Nursery. */
    NURSERY(7),
    /** Recreation room. */
    RECREATION(8),
    /** Office. */
    OFFICE(9),
    /** Gym. */
    GYM(10),
    /** Hallway. */
    HALLWAY(11),
    /** Toilet. */
    TOILET(12),
    /** Front door. */
    FRONT_DOOR(13),
    /** Garage. */
    GARAGE(14),
    /** Terrace. */
    TERRACE(15),
    /** Garden. */
    GARDEN(16),
    /** Driveway. */
    DRIVEWAY(17),
    /** Carport. */
    CARPORT(18),
    /** Around a television. */
    TV(19),
    /** Free to use by the application. */
    FREE(20),
    /** Any other room. */
    OTHER(21);

    private final int value;

    GroupClass(int value) {
        this.value = value;
    }

    /**
     * The library's number of this class.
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
    public static GroupClass fromValue(int value) {
        for (GroupClass candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
