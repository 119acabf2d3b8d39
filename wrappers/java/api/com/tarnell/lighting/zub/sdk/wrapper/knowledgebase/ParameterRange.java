package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** What a light model accepts for one state parameter: two bounds or the words of a choice, as texts. */
public class ParameterRange {
    private final byte[] parameterName;
    private final byte[][] values;

    /**
     * A range, as the library makes it.
     *
     * @param parameterName the parameter's name, as UTF-8 bytes
     * @param values the bounds or choices, as UTF-8 bytes
     */
    public ParameterRange(byte[] parameterName, byte[][] values) {
        this.parameterName = parameterName;
        this.values = values == null ? new byte[0][] : values.clone();
    }

    /**
     * The parameter's name, such as "ct" or "bri".
     *
     * @return the name
     */
    public String getParameterName() {
        return NativeTools.BytesToString(parameterName);
    }

    /**
     * The lowest and highest value (such as "153" and "500" for "ct"), or the words of a choice.
     *
     * @return a new list of texts
     */
    public List<String> getValues() {
        List<String> texts = new ArrayList<>(values.length);
        for (byte[] value : values) {
            texts.add(NativeTools.BytesToString(value));
        }
        return Collections.unmodifiableList(texts);
    }
}
