package com.tarnell.lighting.zub.sdk.wrapper.utilities;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertNull;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.SystemSoftwareUpdateState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.Alert;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;
import org.junit.jupiter.api.Test;

/** The Java half of the conversions: UTF-8 both ways, lists with null slots, numbers to constants. */
class NativeToolsTest {
    @Test
    void utf8BothWaysAndMalformedInputReplaced() {
        String text = "Küche \u00e9\u20ac";
        assertArrayEquals(text.getBytes(StandardCharsets.UTF_8), NativeTools.StringToBytes(text));
        assertEquals(text, NativeTools.BytesToString(text.getBytes(StandardCharsets.UTF_8)));
        assertEquals("a\uFFFDb", NativeTools.BytesToString(new byte[] {'a', (byte) 0xC3, 'b'}));
        assertNull(NativeTools.StringToBytes(null));
        assertNull(NativeTools.BytesToString(null));
    }

    @Test
    void arrayToListKeepsNullSlots() {
        assertEquals(Arrays.asList("a", null, "c"), NativeTools.arrayToList(new Object[] {"a", null, "c"}));
        assertEquals(List.of(), NativeTools.arrayToList(null));
    }

    @Test
    void unknownNumbersGiveTheUnsetConstant() {
        for (int value : new int[] {-1, 12345, Integer.MIN_VALUE}) {
            assertEquals(Alert.UNKNOWN, Alert.fromValue(value));
        }
        // -1 is a named code (ERROR); -6 and -7 are codes without a name.
        for (int value : new int[] {-6, -7, 12345, Integer.MIN_VALUE}) {
            assertEquals(ReturnCode.UNKNOWN, NativeTools.resolveReturnCode(value));
        }
        assertEquals(ReturnCode.SUCCESS, NativeTools.resolveReturnCode(0));
        assertEquals(ReturnCode.NULL_PARAMETER, NativeTools.resolveReturnCode(-101));
        assertEquals(SystemSoftwareUpdateState.UNSET, SystemSoftwareUpdateState.fromValue(-1));
        assertEquals(SystemSoftwareUpdateState.INSTALLING, SystemSoftwareUpdateState.fromValue(5));
    }
}
