package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The type of a resource link. */
public enum ResourceLinkType {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** No type. */
    NONE(0),
    /** A plain link list. */
    LINK(1);

    private final int value;

    ResourceLinkType(int value) {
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
    public static ResourceLinkType fromValue(int value) {
        for (ResourceLinkType candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
