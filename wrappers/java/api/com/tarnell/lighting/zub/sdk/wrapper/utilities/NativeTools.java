package com.tarnell.lighting.zub.sdk.wrapper.utilities;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** Conversions the native library calls while it moves values across the boundary. */
public final class NativeTools {
    private NativeTools() {
    }

    /**
     * The UTF-8 bytes of a string.
     *
     * @param text the string
     * @return the bytes; null for null
     */
    public static byte[] StringToBytes(String text) {
        return text == null ? null : text.getBytes(StandardCharsets.UTF_8);
    }

    /**
     * The string of UTF-8 bytes, malformed input replaced.
     *
     * @param bytes the bytes
     * @return the string; null for null
     */
    public static String BytesToString(byte[] bytes) {
        if (bytes == null) {
            return null;
        }
        try {
            return StandardCharsets.UTF_8.newDecoder()
                    .onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE)
                    .decode(ByteBuffer.wrap(bytes))
                    .toString();
        } catch (CharacterCodingException e) {
            // Unreachable with REPLACE; answer the lenient decoding all the same.
            return new String(bytes, StandardCharsets.UTF_8);
        }
    }

    /**
     * A modifiable list of an array's elements.
     *
     * @param array the array
     * @return a new list, null elements kept; empty for null
     */
    public static List<Object> arrayToList(Object[] array) {
        List<Object> list = new ArrayList<>();
        if (array != null) {
            Collections.addAll(list, array);
        }
        return list;
    }

    /**
     * The return code of a number.
     *
     * @param value the number
     * @return the constant, {@link ReturnCode#UNKNOWN} for a number not named; never null
     */
    public static ReturnCode resolveReturnCode(int value) {
        return ReturnCode.fromValue(value);
    }
}
