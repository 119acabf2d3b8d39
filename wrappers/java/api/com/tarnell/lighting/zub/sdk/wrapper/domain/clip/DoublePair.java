package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

/** Two doubles, such as the xy chromaticity of a light state. */
public class DoublePair {
    private final double value1;
    private final double value2;

    public DoublePair(double value1, double value2) {
        this.value1 = value1;
        this.value2 = value2;
    }

    public double getValue1() {
        return value1;
    }

    public double getValue2() {
        return value2;
    }
}
