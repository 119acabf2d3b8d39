package com.tarnell.lighting.zub.sdk.wrapper.knownbridges;

import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.List;

/**
 * The bridges this device has been connected to, kept between runs, and the model and user name stored for each.
 * Safe to use from any thread.
 */
public final class KnownBridges {
    static {
        NativeLibrary.load();
    }

    private KnownBridges() {
    }

    /**
     * The stored list, in stored order.
     *
     * @return a new list; empty when none is stored (or the storage location is not set)
     */
    public static native List<KnownBridge> getAll();

    /**
     * Removes a bridge from the list together with its stored model and user name.
     *
     * @param uniqueId the bridge's unique id
     * @return {@link ReturnCode#SUCCESS}, or why not ({@link ReturnCode#NULL_PARAMETER} for null)
     */
    public static ReturnCode forgetBridge(String uniqueId) {
        return NativeTools.resolveReturnCode(forgetBridgeNative(uniqueId));
    }

    /**
     * Removes every bridge from the list with its stored model and user name.
     *
     * @return {@link ReturnCode#SUCCESS}, or why not
     */
    public static ReturnCode forgetAllBridges() {
        return NativeTools.resolveReturnCode(forgetAllBridgesNative());
    }

    /**
     * The stored model of a bridge, detached from any bridge object.
     *
     * @param uniqueId the bridge's unique id
     * @return the state, or null when none is stored
     */
    public static native BridgeState retrieveBridgeState(String uniqueId);

    /**
     * The stored user name of a bridge: a secret that gives full control of the bridge; never show or log it.
     *
     * @param uniqueId the bridge's unique id
     * @return the user name, or null when none is stored
     */
    public static native String retrieveWhitelistEntry(String uniqueId);

    /**
     * Removes the stored model of a bridge.
     *
     * @param uniqueId the bridge's unique id
     * @return {@link ReturnCode#SUCCESS}, or why not
     */
    public static ReturnCode removeBridgeState(String uniqueId) {
        return NativeTools.resolveReturnCode(removeBridgeStateNative(uniqueId));
    }

    /**
     * Removes the stored user name of a bridge (its next connect pairs again).
     *
     * @param uniqueId the bridge's unique id
     * @return {@link ReturnCode#SUCCESS}, or why not
     */
    public static ReturnCode removeWhitelistEntry(String uniqueId) {
        return NativeTools.resolveReturnCode(removeWhitelistEntryNative(uniqueId));
    }

    static native int forgetBridgeNative(String uniqueId);

    static native int forgetAllBridgesNative();

    static native int removeBridgeStateNative(String uniqueId);

    static native int removeWhitelistEntryNative(String uniqueId);
}
