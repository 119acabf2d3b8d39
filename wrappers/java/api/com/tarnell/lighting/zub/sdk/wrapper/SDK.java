package com.tarnell.lighting.zub.sdk.wrapper;

import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The process-wide settings of the library: change them before creating connections. */
public final class SDK {
    static {
        NativeLibrary.load();
    }

    private SDK() {
    }

    public static native String getVersion();

    public static native String getBridgeDiscoveryURL();

    public static native String getRemoteAPIURL();

    public static ReturnCode setBridgeDiscoveryURL(String url) {
        return NativeTools.resolveReturnCode(setBridgeDiscoveryURLNative(url));
    }

    public static ReturnCode setRemoteAPIURL(String url) {
        return NativeTools.resolveReturnCode(setRemoteAPIURLNative(url));
    }

    /** Turns the proxy on for every later request. */
    public static ReturnCode setProxy(String address, int port) {
        return NativeTools.resolveReturnCode(setProxyNative(address, port));
    }

    /** The proxy address; "" when none is set. */
    public static native String getProxyAddress();

    public static native int getProxyPort();

    public static native boolean isProxySet();

    public static native void clearProxySettings();

    /** The public configuration of the bridge at an address, or null (also for a null address). */
    public static native BridgeConfiguration getBridgeInformation(String ipAddress);

    private static native int setBridgeDiscoveryURLNative(String url);

    private static native int setRemoteAPIURLNative(String url);

    private static native int setProxyNative(String address, int port);
}
