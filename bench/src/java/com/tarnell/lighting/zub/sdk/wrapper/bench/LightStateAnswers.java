package com.tarnell.lighting.zub.sdk.wrapper.bench;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeImpl;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ZubError;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipResponse;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightPoint;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightState;
import java.util.List;

/**
 * A Java application's light-state change and its answer, for the benchmarks: {@link #send} sends one state
 * through the light's own update call, and the answer's callback tells the benchmark through {@link #answered},
 * a native the benchmark registers.
 */
public final class LightStateAnswers extends BridgeResponseCallback {
    private static final int DOMAIN_TYPE_LIGHT = 202;

    /** The light of identifier in the bridge's state, or null when it holds none. */
    public static LightPoint light(BridgeImpl bridge, String identifier) {
        Device device = bridge.getState().getDevice(DOMAIN_TYPE_LIGHT, identifier);
        return device instanceof LightPoint ? (LightPoint) device : null;
    }

    /** Switches light on at brightness, answered to this callback. */
    public void send(LightPoint light, int brightness) {
        LightState wish = new LightState();
        wish.setOn(true);
        wish.setBrightness(brightness);
        light.updateState(wish, BridgeConnectionType.LOCAL, this, false);
    }

    @Override
    public void handleCallback(Bridge bridge, ReturnCode returnCode, List<ClipResponse> responses,
            List<ZubError> errors) {
        answered(bridge != null && returnCode == ReturnCode.SUCCESS && errors.isEmpty());
    }

    private static native void answered(boolean ok);
}
