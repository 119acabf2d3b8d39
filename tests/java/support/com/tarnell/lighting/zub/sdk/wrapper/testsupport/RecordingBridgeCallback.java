package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipResponse;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** Records every answer it gets (thread, arguments, order); can throw from its first call. */
public class RecordingBridgeCallback extends BridgeResponseCallback {
    /** One recorded call. */
    public record Call(String thread, Bridge bridge, ReturnCode returnCode, int responses, int nullResponses,
            int errors, int nullErrors) {
    }

    private final List<Call> calls = new ArrayList<>();
    private final CountDownLatch expected;
    private volatile boolean throwFirst;

    public RecordingBridgeCallback(int expectedCalls) {
        expected = new CountDownLatch(expectedCalls);
    }

    public void throwOnFirstCall() {
        throwFirst = true;
    }

    @Override
    public void handleCallback(Bridge bridge, ReturnCode returnCode, List<ClipResponse> responses,
            List<ZubError> errors) {
        synchronized (calls) {
            calls.add(new Call(Thread.currentThread().getName(), bridge, returnCode, responses.size(),
                    (int) responses.stream().filter(r -> r == null).count(), errors.size(),
                    (int) errors.stream().filter(e -> e == null).count()));
        }
        expected.countDown();
        if (throwFirst) {
            throwFirst = false;
            throw new IllegalStateException("thrown by the test callback");
        }
    }

    /** Waits up to 30 s for the expected number of calls. */
    public boolean await() throws InterruptedException {
        return expected.await(30, TimeUnit.SECONDS);
    }

    public int count() {
        synchronized (calls) {
            return calls.size();
        }
    }

    public Call call(int index) {
        synchronized (calls) {
            return calls.get(index);
        }
    }
}
