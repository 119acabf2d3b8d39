package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.rule;

/** Whether a rule runs. */
public enum RuleStatus {
    /** Not reported, or a value the library does not know. */
    UNKNOWN(-1),
    /** No status. */
    NONE(0),
    /** It runs when its conditions hold. */
    ENABLED(1),
    /** It does not run. */
    DISABLED(2),
    /** The bridge disabled it: it triggered itself in a loop. */
    LOOP_ERROR(3),
    /** The bridge disabled it: a resource it uses was deleted. */
    RESOURCE_DELETED(4),
    /** The bridge disabled it after errors. */
    ERRORS(5);

    private final int value;

    RuleStatus(int value) {
        this.value = value;
    }

    /**
     * The library's number of this status.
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
    public static RuleStatus fromValue(int value) {
        for (RuleStatus candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
