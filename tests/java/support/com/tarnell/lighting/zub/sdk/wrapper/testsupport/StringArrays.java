package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

/** String arrays offered as a field and as a method, for the native readers of string arrays. */
public final class StringArrays {
    private final String[] names;
    private final String[] labels;

    public StringArrays(String[] names, String[] labels) {
        this.names = names;
        this.labels = labels;
    }

    public String[] names() {
        return names;
    }

    /** Offered as a method only: there is no field of this name. */
    public String[] tags() {
        return labels;
    }
}
