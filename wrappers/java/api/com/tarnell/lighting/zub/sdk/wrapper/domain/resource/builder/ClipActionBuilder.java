package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.builder;

import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeVersion;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipAction;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeSessionGuard;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.SessionKeys;
import java.util.List;

/**
 * Composes the actions of a rule or schedule from model objects. Every operation answers this builder so calls
 * chain, or null when it was refused (no native builder, or a device or resource it cannot use); {@link #build}
 * answers the actions, or null after any earlier refusal. Not for use from two threads at once.
 */
public class ClipActionBuilder implements AutoCloseable {
    static {
        NativeLibrary.load();
    }

    private final long sessionKey;
    private final NativeSessionGuard guard;

    public ClipActionBuilder() {
        sessionKey = SessionKeys.next();
        guard = new NativeSessionGuard(this, sessionKey);
        constructNative();
    }

    public long getSessionKey() {
        return sessionKey;
    }

    /** The user name the action addresses carry (null: bare paths). */
    public ClipActionBuilder setUsername(String username) {
        return setUsernameNative(NativeTools.StringToBytes(username));
    }

    /** Recalls the scene on the group (null: every light). */
    public ClipActionBuilder recallScene(String sceneIdentifier, String groupIdentifier) {
        return recallSceneNative(NativeTools.StringToBytes(sceneIdentifier), NativeTools.StringToBytes(groupIdentifier));
    }

    public ClipActionBuilder setGroupLightState(String groupIdentifier, LightState lightState) {
        return setGroupLightStateNative(NativeTools.StringToBytes(groupIdentifier), lightState);
    }

    /** Sets the device's state: a light state for a light, a sensor state for a sensor. */
    public native ClipActionBuilder updateDeviceState(Device device, Object state);

    /** Sets the device's configuration: a light or sensor configuration. */
    public native ClipActionBuilder updateDeviceConfiguration(Device device, Object configuration);

    public native ClipActionBuilder deleteDevice(Device device);

    public native ClipActionBuilder createResource(BridgeResource resource);

    public native ClipActionBuilder updateResource(BridgeResource resource);

    public native ClipActionBuilder deleteResource(BridgeResource resource);

    /** The collected actions for a bridge of that version; null after a refusal or without a version. */
    public native List<ClipAction> build(BridgeVersion version);

    @Override
    public void close() {
        if (guard.release()) {
            destroyNative();
        }
    }

    private native void constructNative();

    private native void destroyNative();

    private native ClipActionBuilder setUsernameNative(byte[] username);

    private native ClipActionBuilder recallSceneNative(byte[] sceneIdentifier, byte[] groupIdentifier);

    private native ClipActionBuilder setGroupLightStateNative(byte[] groupIdentifier, LightState lightState);
}
