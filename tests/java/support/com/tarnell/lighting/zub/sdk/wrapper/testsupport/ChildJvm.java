package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;

/** Runs {@link LoadChild} in a child JVM started like this one (same launcher, library and environment). */
public final class ChildJvm {
    /** A finished child: its exit status and its output (standard output and error together). */
    public record Result(int status, String output) {
        public boolean has(String text) {
            return output.contains(text);
        }
    }

    private ChildJvm() {
    }

    public static String apiJar() {
        return System.getProperty("zubsdk.api.jar");
    }

    public static String testJar() {
        return System.getProperty("zubsdk.test.jar");
    }

    /** Runs LoadChild with mode and class path entries; the output is also echoed to this process. */
    public static Result run(String mode, List<Path> classPath) throws IOException, InterruptedException {
        List<String> command = new ArrayList<>();
        command.add(ProcessHandle.current().info().command().orElse("java"));
        command.add("-Xcheck:jni");
        command.add("-Xmx256m");
        if (mode.equals("unload")) {
            // The child loads the library itself, in a loader of its own; the API classes that
            // the load initialises must not load it again in theirs.
            command.add("-Dzubsdk.test.library=" + System.getProperty("zubsdk.library"));
            command.add("-Dzubsdk.library=");
        } else {
            command.add("-Dzubsdk.library=" + System.getProperty("zubsdk.library"));
        }
        command.add("-cp");
        command.add(mode.equals("unload") ? testJar() + java.io.File.pathSeparator + apiJar() : testJar());
        command.add(LoadChild.class.getName());
        command.add(mode);
        for (Path entry : classPath) {
            command.add(entry.toString());
        }
        Process process = new ProcessBuilder(command).redirectErrorStream(true).start();
        String output = readAll(process.getInputStream());
        if (!process.waitFor(240, TimeUnit.SECONDS)) {
            process.destroyForcibly();
            throw new IllegalStateException("child JVM did not end:\n" + output);
        }
        System.out.println("--- child " + mode + " ---\n" + output + "--- end of child ---");
        return new Result(process.exitValue(), output);
    }

    /**
     * Runs the main method of mainClass with args in a child JVM started like this one, on the API and test
     * jars, with the extra JVM options given; the output is also echoed to this process.
     */
    public static Result runMain(Class<?> mainClass, List<String> jvmOptions, String... args)
            throws IOException, InterruptedException {
        List<String> command = new ArrayList<>();
        command.add(ProcessHandle.current().info().command().orElse("java"));
        command.add("-Xcheck:jni");
        command.add("-Xmx256m");
        command.add("-Dzubsdk.library=" + System.getProperty("zubsdk.library"));
        command.addAll(jvmOptions);
        command.add("-cp");
        command.add(testJar() + java.io.File.pathSeparator + apiJar());
        command.add(mainClass.getName());
        command.addAll(List.of(args));
        Process process = new ProcessBuilder(command).redirectErrorStream(true).start();
        String output = readAll(process.getInputStream());
        if (!process.waitFor(240, TimeUnit.SECONDS)) {
            process.destroyForcibly();
            throw new IllegalStateException("child JVM did not end:\n" + output);
        }
        System.out.println("--- child " + mainClass.getSimpleName() + " " + String.join(" ", args) + " ---\n" + output
                + "--- end of child ---");
        return new Result(process.exitValue(), output);
    }

    private static String readAll(InputStream in) throws IOException {
        ByteArrayOutputStream buffer = new ByteArrayOutputStream();
        in.transferTo(buffer);
        return buffer.toString(StandardCharsets.UTF_8);
    }
}
