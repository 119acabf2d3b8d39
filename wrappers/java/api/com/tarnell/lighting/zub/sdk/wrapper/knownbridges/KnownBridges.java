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

    /** The stored list, in stored order. */
    public static native List<KnownBridge> getAll();

    /** Removes the bridge from the list together with its stored model and user name. */
    public static ReturnCode forgetBridge(String uniqueId) {
        return NativeTools.resolveReturnCode(forgetBridgeNative(uniqueId));
    }

    public static ReturnCode forgetAllBridges() {
        return NativeTools.resolveReturnCode(forgetAllBridgesNative());
    }

    /** The stored model of the bridge (a state detached from any bridge object), or null. */
    public static native BridgeState retrieveBridgeState(String uniqueId);

    /** The stored user name of the bridge, or null. It grants access to the bridge: keep it secret. */
    public static native String retrieveWhitelistEntry(String uniqueId);

    public static ReturnCode removeBridgeState(String uniqueId) {
        return NativeTools.resolveReturnCode(removeBridgeStateNative(uniqueId));
    }

    public static ReturnCode removeWhitelistEntry(String uniqueId) {
        return NativeTools.resolveReturnCode(removeWhitelistEntryNative(uniqueId));
    }

    static native int forgetBridgeNative(String uniqueId);

    static native int forgetAllBridgesNative();

    static native int removeBridgeStateNative(String uniqueId);

    static native int removeWhitelistEntryNative(String uniqueId);
}
