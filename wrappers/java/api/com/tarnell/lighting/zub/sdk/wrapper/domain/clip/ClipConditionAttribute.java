package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The attribute a rule condition watches: its path below the resource and the kind of value it carries. */
public class ClipConditionAttribute {
    private final byte[] path;
    private final int valueType;

    public ClipConditionAttribute(byte[] path, int valueType) {
        this.path = path;
        this.valueType = valueType;
    }

    public String getPath() {
        return NativeTools.BytesToString(path);
    }

    public int getValueType() {
        return valueType;
    }
}
