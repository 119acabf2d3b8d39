package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeImpl;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipResponse;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightPoint;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.rule.Rule;
import java.util.List;

/**
 * Records, at the moment of each answer, whether the answering bridge had been refreshed (its state object exists)
 * and whether the watched device then had a state (a watched rule: its conditions), before recording the call as
 * its base does.
 */
public class ProbingBridgeCallback extends RecordingBridgeCallback {
    private final Object watched;
    private volatile boolean bridgeRefreshed;
    private volatile boolean watchedHasState;

    public ProbingBridgeCallback(int expectedCalls, Object watched) {
        super(expectedCalls);
        this.watched = watched;
    }

    @Override
    public void handleCallback(Bridge bridge, ReturnCode returnCode, List<ClipResponse> responses,
            List<ZubError> errors) {
        bridgeRefreshed = bridge instanceof BridgeImpl && ((BridgeImpl) bridge).getState() != null;
        if (watched instanceof LightPoint) {
            watchedHasState = ((LightPoint) watched).getLightState() != null;
        } else if (watched instanceof Sensor) {
            watchedHasState = ((Sensor) watched).getState() != null;
        } else if (watched instanceof Rule) {
            watchedHasState = ((Rule) watched).getConditions() != null;
        }
        super.handleCallback(bridge, returnCode, responses, errors);
    }

    public boolean wasBridgeRefreshed() {
        return bridgeRefreshed;
    }

    public boolean didWatchedHaveState() {
        return watchedHasState;
    }
}
