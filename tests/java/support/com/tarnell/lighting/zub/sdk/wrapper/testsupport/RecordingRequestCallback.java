package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.connection.RequestCallback;
import com.tarnell.lighting.zub.sdk.wrapper.connection.ZubHTTPResponse;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** Records the last raw answer it got. */
public class RecordingRequestCallback extends RequestCallback {
    private final CountDownLatch called = new CountDownLatch(1);
    private volatile ZubHTTPResponse response;
    private volatile int errors = -1;

    @Override
    public void onCallback(List<ZubError> errorList, ZubHTTPResponse answer) {
        response = answer;
        errors = errorList.size();
        called.countDown();
    }

    public boolean await() throws InterruptedException {
        return called.await(30, TimeUnit.SECONDS);
    }

    public ZubHTTPResponse getResponse() {
        return response;
    }

    public int getErrors() {
        return errors;
    }
}
