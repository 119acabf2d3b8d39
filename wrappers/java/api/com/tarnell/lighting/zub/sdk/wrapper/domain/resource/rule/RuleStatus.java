package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.rule;

/** The rule status, as numbered by the native library. */
public enum RuleStatus {
    UNKNOWN(-1),
    NONE(0),
    ENABLED(1),
    DISABLED(2),
    LOOP_ERROR(3),
    RESOURCE_DELETED(4),
    ERRORS(5);

    private final int value;

    RuleStatus(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static RuleStatus fromValue(int value) {
        for (RuleStatus candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
