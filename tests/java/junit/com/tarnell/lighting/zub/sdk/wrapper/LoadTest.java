package com.tarnell.lighting.zub.sdk.wrapper;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import com.tarnell.lighting.zub.sdk.wrapper.testsupport.ChildJvm;
import com.tarnell.lighting.zub.sdk.wrapper.testsupport.LibraryLoadChild;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.jar.JarEntry;
import java.util.jar.JarInputStream;
import java.util.jar.JarOutputStream;
import javax.tools.JavaCompiler;
import javax.tools.JavaFileObject;
import javax.tools.SimpleJavaFileObject;
import javax.tools.StandardJavaFileManager;
import javax.tools.ToolProvider;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.junit.jupiter.params.ParameterizedTest;
import org.junit.jupiter.params.provider.CsvSource;

/** Loading the library: the release check, checked class lookups, and a load after a failed one. */
class LoadTest {
    private static final String JNI_WARNING = "WARNING in native method";

    @TempDir
    Path temp;

    private static Path apiJar() {
        return Path.of(ChildJvm.apiJar());
    }

    @Test
    void freshLoadIsSilent() throws Exception {
        ChildJvm.Result result = ChildJvm.run("load", List.of(apiJar()));
        assertEquals(0, result.status());
        assertTrue(result.has("LOADED"), result.output());
        assertTrue(result.has("JNI_OnLoad called"), result.output());
        assertFalse(result.has("Class not found"), result.output());
        assertFalse(result.has("fatal error"), result.output());
        assertFalse(result.has(JNI_WARNING), result.output());
    }

    @Test
    void missingCachedClassFailsTheLoadNamingIt() throws Exception {
        String missing = "com/tarnell/lighting/zub/sdk/wrapper/knownbridges/KnownBridge";
        Path jar = copyJarWithout(missing + ".class");
        ChildJvm.Result result = ChildJvm.run("load", List.of(jar));
        assertTrue(result.has("FAILED java.lang.NoClassDefFoundError: " + missing), result.output());
        assertTrue(result.has("Class not found: " + missing), result.output());
        assertFalse(result.has(JNI_WARNING), result.output());
    }

    // The Java release string as Java source, the expected outcome, and the texts the output must hold.
    @ParameterizedTest
    @CsvSource(delimiter = '|', value = {
        "SAME          | LOADED | ",
        "ONE_BYTE      | FAILED java.lang.RuntimeException: Java SDK version does not match binary version, fatal error! | does not match binary version",
        "null          | FAILED java.lang.RuntimeException: Java SDK version cannot be retrieved for comparison, fatal error! | ",
        "\"local.build\" | FAILED java.lang.RuntimeException: SDK Binary version is not a local build, fatal error! | Java SDK version indicated a local build. This is only acceptable for SDK development environments!",
    })
    void releaseCheck(String javaVersion, String outcome, String logged) throws Exception {
        String native_ = SDKVersion.SDKBinaryVersion;
        String expression = switch (javaVersion) {
            case "SAME" -> quote(native_);
            case "ONE_BYTE" -> quote(native_.substring(0, native_.length() - 1) + "9");
            default -> javaVersion;
        };
        Path variant = compileVersion(expression);
        ChildJvm.Result result = ChildJvm.run("load", List.of(variant, apiJar()));
        assertTrue(result.has(outcome), result.output());
        if (logged != null) {
            assertTrue(result.has(logged), result.output());
        }
        if (javaVersion.equals("ONE_BYTE")) {
            String changed = native_.substring(0, native_.length() - 1) + "9";
            assertTrue(result.has("Java SDK version " + changed + " does not match binary version " + native_
                    + ", fatal error!"), result.output());
        }
        assertFalse(result.has(JNI_WARNING), result.output());
    }

    @Test
    void loadAfterFailedLoadSucceeds() throws Exception {
        Path variant = compileVersion(quote("0.0.0"));
        ChildJvm.Result result = ChildJvm.run("retry", List.of(variant, apiJar()));
        int failed = result.output().indexOf("FAILED java.lang.RuntimeException");
        assertTrue(failed >= 0, result.output());
        assertTrue(result.output().indexOf("LOADED", failed) > failed, result.output());
        assertFalse(result.has(JNI_WARNING), result.output());
    }

    @Test
    void unloadJoinsCleanupAndAllowsAnotherLoad() throws Exception {
        ChildJvm.Result result = ChildJvm.run("unload", List.of());
        assertEquals(0, result.status(), result.output());
        assertTrue(result.has("JNI_OnUnLoad called"), result.output());
        assertTrue(result.has("LOADED AGAIN"), result.output());
        assertFalse(result.has(JNI_WARNING), result.output());
    }

    // A library that cannot be loaded: the error names what was tried (the file the property names, or the
    // library's file name and the search path), as well as the loader's own reason.
    @ParameterizedTest
    @CsvSource(delimiter = '|', value = {
        "FILE | -Dzubsdk.library=/nonexistent/zubsdk-load-test/libzubsdk.so | /nonexistent/zubsdk-load-test/libzubsdk.so | zubsdk.library",
        "PATH | -Djava.library.path=/nonexistent/zubsdk-load-path | libzubsdk.so | /nonexistent/zubsdk-load-path",
    })
    void aLibraryThatCannotBeLoadedIsNamed(String how, String option, String named, String alsoNamed)
            throws Exception {
        ChildJvm.Result result = ChildJvm.runMain(LibraryLoadChild.class, List.of(option),
                how.equals("PATH") ? "unset" : "keep");
        assertTrue(result.has("FAILED java.lang.UnsatisfiedLinkError: cannot load"), result.output());
        assertTrue(result.has(named), result.output());
        assertTrue(result.has(alsoNamed), result.output());
        assertFalse(result.has("LOADED"), result.output());
    }

    private static String quote(String text) {
        return "\"" + text + "\"";
    }

    private Path compileVersion(String expression) throws IOException {
        String source = "package com.tarnell.lighting.zub.sdk.wrapper;\n"
                + "public final class SDKVersion {\n"
                + "    public static final String SDKBinaryVersion = " + expression + ";\n"
                + "    private SDKVersion() {}\n"
                + "}\n";
        Path out = Files.createTempDirectory(temp, "version");
        JavaCompiler compiler = ToolProvider.getSystemJavaCompiler();
        try (StandardJavaFileManager files = compiler.getStandardFileManager(null, null, StandardCharsets.UTF_8)) {
            JavaFileObject unit = new SimpleJavaFileObject(
                    URI.create("string:///com/tarnell/lighting/zub/sdk/wrapper/SDKVersion.java"),
                    JavaFileObject.Kind.SOURCE) {
                @Override
                public CharSequence getCharContent(boolean ignoreEncodingErrors) {
                    return source;
                }
            };
            boolean compiled = compiler.getTask(null, files, null, List.of("-d", out.toString()), null, List.of(unit))
                    .call();
            assertTrue(compiled);
        }
        return out;
    }

    private Path copyJarWithout(String entryName) throws IOException {
        Path copy = temp.resolve("api-without-one-class.jar");
        try (InputStream in = Files.newInputStream(apiJar());
                JarInputStream jarIn = new JarInputStream(in);
                OutputStream out = Files.newOutputStream(copy);
                JarOutputStream jarOut = new JarOutputStream(out)) {
            JarEntry entry;
            boolean dropped = false;
            while ((entry = jarIn.getNextJarEntry()) != null) {
                if (entry.getName().equals(entryName)) {
                    dropped = true;
                    continue;
                }
                jarOut.putNextEntry(new JarEntry(entry.getName()));
                jarIn.transferTo(jarOut);
                jarOut.closeEntry();
            }
            assertTrue(dropped, entryName);
        }
        return copy;
    }
}
