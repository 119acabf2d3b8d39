package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** How a rule condition compares its attribute. */
public enum ClipConditionOperator {
    /** A value the library does not know. */
    UNKNOWN(-1),
    /** No operator. */
    NONE(0),
    /** Equals the value. */
    EQ(1),
    /** Greater than the value. */
    GT(2),
    /** Less than the value. */
    LT(3),
    /** The attribute changed. */
    DX(4),
    /** The attribute changed a given time ago (the value is the delay). */
    DDX(5),
    /** The attribute has not changed for the value's time. */
    STABLE(6),
    /** The attribute changed within the value's time. */
    NOT_STABLE(7),
    /** The time is within the value's interval. */
    IN(8),
    /** The time is outside the value's interval. */
    NOT_IN(9);

    private final int value;

    ClipConditionOperator(int value) {
        this.value = value;
    }

    /**
     * The library's number of this operator.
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
    public static ClipConditionOperator fromValue(int value) {
        for (ClipConditionOperator candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
