package com.tarnell.lighting.zub.sdk.wrapper;

import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * The library's release and its process-wide settings: the discovery and remote API URLs and the proxy.
 * Change them before creating connections. Every method may be called from any thread.
 */
public final class SDK {
    static {
        NativeLibrary.load();
    }

    private SDK() {
    }

    /**
     * The library's release.
     *
     * @return the version, such as "1.21.0"
     */
    public static native String getVersion();

    /**
     * The base URL of the discovery site, from which a bridge search reads the cloud list ("/api/nupnp").
     *
     * @return the URL
     */
    public static native String getBridgeDiscoveryURL();

    /**
     * The base URL of the cloud portal's remote API, which remote connections use.
     *
     * @return the URL
     */
    public static native String getRemoteAPIURL();

    /**
     * Sets the base URL of the discovery site (its form is not checked).
     *
     * @param url the URL, such as "https://discovery.example.net"
     * @return {@link ReturnCode#SUCCESS}; {@link ReturnCode#NULL_PARAMETER} for null, the setting unchanged
     */
    public static ReturnCode setBridgeDiscoveryURL(String url) {
        return NativeTools.resolveReturnCode(setBridgeDiscoveryURLNative(url));
    }

    /**
     * Sets the base URL of the cloud portal's remote API (its form is not checked).
     *
     * @param url the URL
     * @return {@link ReturnCode#SUCCESS}; {@link ReturnCode#NULL_PARAMETER} for null, the setting unchanged
     */
    public static ReturnCode setRemoteAPIURL(String url) {
        return NativeTools.resolveReturnCode(setRemoteAPIURLNative(url));
    }

    /**
     * Sends every later bridge, portal, token and discovery request through an HTTP proxy.
     *
     * @param address the proxy's host name or address
     * @param port the proxy's port
     * @return {@link ReturnCode#SUCCESS}; {@link ReturnCode#NULL_PARAMETER} for a null address, nothing changed
     */
    public static ReturnCode setProxy(String address, int port) {
        return NativeTools.resolveReturnCode(setProxyNative(address, port));
    }

    /**
     * The proxy address.
     *
     * @return the address; "" when none is set
     */
    public static native String getProxyAddress();

    /**
     * The proxy port.
     *
     * @return the port; 0 when none is set
     */
    public static native int getProxyPort();

    /**
     * Whether a proxy is set.
     *
     * @return the flag
     */
    public static native boolean isProxySet();

    /** Turns the proxy off for every later request. */
    public static native void clearProxySettings();

    /**
     * Reads the public configuration of the bridge at an address, without a user name. Blocks the calling thread
     * until the bridge answered or the request's time-outs passed (about 15 seconds at most): do not call it on a
     * library thread (in a listener or callback).
     *
     * @param ipAddress the bridge's address, "host" or "host:port"
     * @return the name, unique id (null for older firmware, which tells none here), model and versions; null when
     *         the bridge did not answer with one, or for a null address
     */
    public static native BridgeConfiguration getBridgeInformation(String ipAddress);

    private static native int setBridgeDiscoveryURLNative(String url);

    private static native int setRemoteAPIURLNative(String url);

    private static native int setProxyNative(String address, int port);
}
