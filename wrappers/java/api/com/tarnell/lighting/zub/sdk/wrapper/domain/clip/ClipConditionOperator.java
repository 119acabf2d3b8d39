package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** The clip condition operator, as numbered by the native library. */
public enum ClipConditionOperator {
    UNKNOWN(-1),
    NONE(0),
    EQ(1),
    GT(2),
    LT(3),
    DX(4),
    DDX(5),
    STABLE(6),
    NOT_STABLE(7),
    IN(8),
    NOT_IN(9);

    private final int value;

    ClipConditionOperator(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN for -1 and for any number not listed. */
    public static ClipConditionOperator fromValue(int value) {
        for (ClipConditionOperator candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
