package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** What a light model accepts for one state parameter: two bounds or the words of a choice, as texts. */
public class ParameterRange {
    private final byte[] parameterName;
    private final byte[][] values;

    public ParameterRange(byte[] parameterName, byte[][] values) {
        this.parameterName = parameterName;
        this.values = values == null ? new byte[0][] : values.clone();
    }

    public String getParameterName() {
        return NativeTools.BytesToString(parameterName);
    }

    public List<String> getValues() {
        List<String> texts = new ArrayList<>(values.length);
        for (byte[] value : values) {
            texts.add(NativeTools.BytesToString(value));
        }
        return Collections.unmodifiableList(texts);
    }
}
