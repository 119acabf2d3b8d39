package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.TimeUnit;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * The built bridge simulator (the path in the property zubsdk.simulator) as a process of its own on loopback,
 * with its controls below "/sim/". Close it to stop the process.
 */
public final class SimulatorProcess implements AutoCloseable {
    /** One request from the simulator's log. */
    public record LoggedRequest(String method, String target, String body) {
    }

    // The log's entries, members in the order the simulator writes them: method, target, body.
    private static final Pattern LOGGED = Pattern.compile(
            "\\{\"method\":\"([A-Z]+)\",\"target\":\"((?:[^\"\\\\]|\\\\.)*)\",\"body\":\"((?:[^\"\\\\]|\\\\.)*)\"\\}");
    private static final int CONTROL_TIMEOUT_MS = 10000;

    private final Process process;
    private final String host;

    /** Starts the simulator with these options and reads its address from its first line. */
    public SimulatorProcess(String... options) throws IOException {
        List<String> command = new ArrayList<>();
        command.add(System.getProperty("zubsdk.simulator"));
        command.addAll(List.of(options));
        process = new ProcessBuilder(command).redirectErrorStream(true).start();
        BufferedReader output = new BufferedReader(
                new InputStreamReader(process.getInputStream(), StandardCharsets.UTF_8));
        String first = output.readLine();
        if (first == null || !first.contains("http://")) {
            process.destroyForcibly();
            throw new IOException("the simulator told no address: " + first);
        }
        host = first.substring(first.indexOf("http://") + "http://".length()).trim();
        // The rest of its output is drained, so it never blocks on a full pipe.
        Thread drain = new Thread(() -> {
            try {
                while (output.readLine() != null) {
                    // dropped
                }
            } catch (IOException e) {
                // the simulator ended
            }
        }, "simulator-output");
        drain.setDaemon(true);
        drain.start();
    }

    /** "127.0.0.1:PORT". */
    public String host() {
        return host;
    }

    public void pressLinkButton() throws IOException {
        control("POST", "/sim/linkbutton", "{}");
    }

    public void releaseLinkButton() throws IOException {
        control("DELETE", "/sim/linkbutton", null);
    }

    /** The next count CLIP answers fail as kind says ("queuefull": error 901). */
    public void injectFault(String kind, int count) throws IOException {
        control("POST", "/sim/faults", "{\"kind\":\"" + kind + "\",\"count\":" + count + "}");
    }

    /** Every CLIP answer waits this long first. */
    public void setDelay(int ms) throws IOException {
        control("PUT", "/sim/delay", "{\"ms\":" + ms + "}");
    }

    /** The listening socket closes, and opens again after downMs. */
    public void restartListening(int downMs) throws IOException {
        control("POST", "/sim/restart", "{\"down_ms\":" + downMs + "}");
    }

    /** Merges body into a resource, or into one of its parts ("lights/1/state"). */
    public void merge(String path, String body) throws IOException {
        control("PUT", "/sim/" + path, body);
    }

    /** Removes a resource ("lights/4"). */
    public void remove(String path) throws IOException {
        control("DELETE", "/sim/" + path, null);
    }

    /** The bridge forgets this user. */
    public void removeUser(String user) throws IOException {
        control("DELETE", "/sim/users/" + user, null);
    }

    /** The CLIP requests served so far, in order. */
    public List<LoggedRequest> requests() throws IOException {
        List<LoggedRequest> requests = new ArrayList<>();
        Matcher entry = LOGGED.matcher(control("GET", "/sim/requests", null));
        while (entry.find()) {
            requests.add(new LoggedRequest(entry.group(1), unescape(entry.group(2)), unescape(entry.group(3))));
        }
        return requests;
    }

    /** The served requests of this method whose target, below "/api/USER", is path. */
    public List<LoggedRequest> requests(String method, String path) throws IOException {
        List<LoggedRequest> matching = new ArrayList<>();
        for (LoggedRequest request : requests()) {
            if (request.method().equals(method) && request.target().startsWith("/api/")
                    && request.target().indexOf('/', 5) > 0
                    && request.target().substring(request.target().indexOf('/', 5)).equals(path)) {
                matching.add(request);
            }
        }
        return matching;
    }

    /** The user name of the latest request to "/api/USER" or below, or null. */
    public String pairedUser() throws IOException {
        List<LoggedRequest> all = requests();
        for (int i = all.size() - 1; i >= 0; --i) {
            String target = all.get(i).target();
            if (!target.startsWith("/api/") || target.length() == 5) {
                continue;
            }
            int slash = target.indexOf('/', 5);
            String user = slash < 0 ? target.substring(5) : target.substring(5, slash);
            if (!user.isEmpty() && !user.equals("nouser")) {
                return user;
            }
        }
        return null;
    }

    /** Stops the process: a terminate, then a kill after 5 s. */
    @Override
    public void close() {
        process.destroy();
        try {
            if (!process.waitFor(5, TimeUnit.SECONDS)) {
                process.destroyForcibly();
                process.waitFor(5, TimeUnit.SECONDS);
            }
        } catch (InterruptedException e) {
            process.destroyForcibly();
            Thread.currentThread().interrupt();
        }
    }

    private String control(String method, String path, String body) throws IOException {
        HttpURLConnection call = (HttpURLConnection) URI.create("http://" + host + path).toURL().openConnection();
        call.setConnectTimeout(CONTROL_TIMEOUT_MS);
        call.setReadTimeout(CONTROL_TIMEOUT_MS);
        call.setRequestMethod(method);
        if (body != null) {
            call.setDoOutput(true);
            try (OutputStream out = call.getOutputStream()) {
                out.write(body.getBytes(StandardCharsets.UTF_8));
            }
        }
        try {
            int status = call.getResponseCode();
            String answer = new String(
                    (status < 400 ? call.getInputStream() : call.getErrorStream()).readAllBytes(),
                    StandardCharsets.UTF_8);
            if (status != 200) {
                throw new IOException(method + " " + path + " answered " + status + ": " + answer);
            }
            return answer;
        } finally {
            call.disconnect();
        }
    }

    private static String unescape(String json) {
        StringBuilder text = new StringBuilder();
        for (int i = 0; i < json.length(); ++i) {
            char c = json.charAt(i);
            if (c == '\\' && i + 1 < json.length()) {
                char next = json.charAt(++i);
                if (next == 'u' && i + 4 < json.length()) {
                    text.append((char) Integer.parseInt(json.substring(i + 1, i + 5), 16));
                    i += 4;
                } else {
                    text.append(next == 'n' ? '\n' : next == 't' ? '\t' : next);
                }
            } else {
                text.append(c);
            }
        }
        return text.toString();
    }
}
