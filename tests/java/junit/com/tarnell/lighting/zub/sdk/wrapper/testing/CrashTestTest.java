package com.tarnell.lighting.zub.sdk.wrapper.testing;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.tarnell.lighting.zub.sdk.wrapper.testsupport.ChildJvm;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.CrashTestChild;
import java.nio.file.Path;
import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.ValueSource;

/** The CrashTest natives, each in a child JVM whose crash files go to a temporary folder. */
class CrashTestTest {
    @TempDir
    Path temp;

    private ChildJvm.Result run(String mode) throws Exception {
        return ChildJvm.runMain(CrashTestChild.class,
                List.of("-XX:ErrorFile=" + temp.resolve("hs_err_%p.log"), "-XX:-CreateCoredumpOnCrash"), mode);
    }

    @Test
    void directExceptionReachesTheCaller() throws Exception {
        ChildJvm.Result result = run("direct");
        assertEquals(0, result.status());
        assertTrue(result.has("caught java.lang.RuntimeException: Zub SDK invoked runtime exception"), result.output());
        assertFalse(result.has("returned normally"));
    }

    @Test
    void indirectExceptionIsTheNullPointerOfTheJavaMethod() throws Exception {
        ChildJvm.Result result = run("indirect");
        assertEquals(0, result.status());
        assertTrue(result.has("caught java.lang.NullPointerException"), result.output());
        assertTrue(result.has("at causeNullPointerException"), result.output());
    }

    @ParameterizedTest
    @ValueSource(strings = {"sigabrtCore", "sigsegvCore", "sigabrtWrapper", "sigsegvWrapper"})
    void crashingNativesEndTheChildAbnormally(String mode) throws Exception {
        ChildJvm.Result result = run(mode);
        assertNotEquals(0, result.status(), result.output());
        assertFalse(result.has("returned normally"));
        assertFalse(result.has("caught "));
    }
}
