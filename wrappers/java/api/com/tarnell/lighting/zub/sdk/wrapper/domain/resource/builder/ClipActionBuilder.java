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

    /** A builder with no action yet. */
    public ClipActionBuilder() {
        sessionKey = SessionKeys.next();
        guard = new NativeSessionGuard(this, sessionKey);
        constructNative();
    }

    /**
     * The key of this builder's native session.
     *
     * @return the key, 1 or more
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * The user name the actions' addresses carry (a rule's actions need none).
     *
     * @param username the user name (a secret), or null for addresses without one
     * @return this builder, or null when refused
     */
    public ClipActionBuilder setUsername(String username) {
        return setUsernameNative(NativeTools.StringToBytes(username));
    }

    /**
     * Adds an action that recalls a scene.
     *
     * @param sceneIdentifier the scene's identifier
     * @param groupIdentifier the group to recall it on; null for every light
     * @return this builder, or null when refused
     */
    public ClipActionBuilder recallScene(String sceneIdentifier, String groupIdentifier) {
        return recallSceneNative(NativeTools.StringToBytes(sceneIdentifier), NativeTools.StringToBytes(groupIdentifier));
    }

    /**
     * Adds an action that sends a light state to a group.
     *
     * @param groupIdentifier the group's identifier ("0" for every light)
     * @param lightState the state; only its members that are set are sent
     * @return this builder, or null when refused
     */
    public ClipActionBuilder setGroupLightState(String groupIdentifier, LightState lightState) {
        return setGroupLightStateNative(NativeTools.StringToBytes(groupIdentifier), lightState);
    }

    /**
     * Adds an action that sets a device's state.
     *
     * @param device the light or sensor
     * @param state a light state for a light, a sensor state for a sensor
     * @return this builder, or null when refused
     */
    public native ClipActionBuilder updateDeviceState(Device device, Object state);

    /**
     * Adds an action that sets a device's configuration.
     *
     * @param device the light or sensor
     * @param configuration a light or sensor configuration
     * @return this builder, or null when refused
     */
    public native ClipActionBuilder updateDeviceConfiguration(Device device, Object configuration);

    /**
     * Adds an action that deletes a device.
     *
     * @param device the light or sensor
     * @return this builder, or null when refused
     */
    public native ClipActionBuilder deleteDevice(Device device);

    /**
     * Adds an action that creates a resource.
     *
     * @param resource the resource
     * @return this builder, or null when refused
     */
    public native ClipActionBuilder createResource(BridgeResource resource);

    /**
     * Adds an action that changes a resource.
     *
     * @param resource the resource with its identifier
     * @return this builder, or null when refused
     */
    public native ClipActionBuilder updateResource(BridgeResource resource);

    /**
     * Adds an action that deletes a resource.
     *
     * @param resource the resource with its identifier
     * @return this builder, or null when refused
     */
    public native ClipActionBuilder deleteResource(BridgeResource resource);

    /**
     * The actions collected, written for a bridge of a version.
     *
     * @param version the bridge's versions (its configuration's {@code getVersion()})
     * @return the actions; null after an earlier refusal or without a version
     */
    public native List<ClipAction> build(BridgeVersion version);

    /** Releases the native builder; later calls answer null. A second call does nothing. */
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
