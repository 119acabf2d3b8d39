package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The attribute a rule condition watches: its path below the resource and the kind of value it carries. */
public class ClipConditionAttribute {
    private final byte[] path;
    private final int valueType;

    /**
     * An attribute, as the library makes them.
     *
     * @param path its path below the resource, as UTF-8 bytes
     * @param valueType the kind of value it carries, as the library numbers them
     */
    public ClipConditionAttribute(byte[] path, int valueType) {
        this.path = path;
        this.valueType = valueType;
    }

    /**
     * The attribute's path below the resource, such as "state/presence".
     *
     * @return the path, or null
     */
    public String getPath() {
        return NativeTools.BytesToString(path);
    }

    /**
     * The kind of value the attribute carries, as the library numbers them.
     *
     * @return the number
     */
    public int getValueType() {
        return valueType;
    }
}
