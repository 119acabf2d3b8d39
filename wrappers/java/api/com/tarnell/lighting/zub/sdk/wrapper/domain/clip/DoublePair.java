package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** Two doubles, such as the xy chromaticity of a light state. */
public class DoublePair {
    private final double value1;
    private final double value2;

    /**
     * Two values.
     *
     * @param value1 the first (x of a chromaticity)
     * @param value2 the second (y of a chromaticity)
     */
    public DoublePair(double value1, double value2) {
        this.value1 = value1;
        this.value2 = value2;
    }

    /**
     * The first value.
     *
     * @return the first value (x of a chromaticity, 0 to 1)
     */
    public double getValue1() {
        return value1;
    }

    /**
     * The second value.
     *
     * @return the second value (y of a chromaticity, 0 to 1)
     */
    public double getValue2() {
        return value2;
    }
}
