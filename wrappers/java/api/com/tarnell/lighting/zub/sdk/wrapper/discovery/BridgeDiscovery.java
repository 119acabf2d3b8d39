package com.tarnell.lighting.zub.sdk.wrapper.discovery;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.SessionKeys;

/**
 * Finds bridges on the network. A search runs the chosen methods (UPnP, the cloud list, an IP scan of the local
 * network) and reports once to its callback; {@link #isSearching} and {@link #stop} act on the latest search. The
 * native side of a search lives until its report, so nothing needs closing; {@link #close} stops a running search.
 */
public class BridgeDiscovery implements AutoCloseable {
    static {
        NativeLibrary.load();
    }

    /** UPnP: one SSDP search on the local network, then 8 seconds of listening. */
    public static final int OPTION_UPNP = 1;
    /** An IP scan of the local /24 network (port 80). */
    public static final int OPTION_IPSCAN = 2;
    /** The cloud list at the discovery URL ({@code SDK.setBridgeDiscoveryURL}). */
    public static final int OPTION_NUPNP = 4;
    /** UPnP and the cloud list. */
    public static final int OPTION_DEFAULT = OPTION_UPNP | OPTION_NUPNP;

    private final long sessionKey;

    /** A discovery object; nothing runs until {@link #search}. */
    public BridgeDiscovery() {
        sessionKey = SessionKeys.next();
    }

    /**
     * The key of this object's native session.
     *
     * @return the key, 1 or more
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * Searches with UPnP and the cloud list.
     *
     * @param callback hears the report once, on a library thread; null starts nothing
     */
    public void search(BridgeDiscoveryCallback callback) {
        search(OPTION_DEFAULT, callback);
    }

    /**
     * Searches with the methods of the option bits, one after another; bridges found by more than one method are
     * reported once.
     *
     * @param options {@link #OPTION_UPNP}, {@link #OPTION_IPSCAN} and {@link #OPTION_NUPNP} added up
     * @param callback hears the report once, on a library thread: the bridges and {@code SUCCESS}, or -303
     *        {@code STOPPED} after {@link #stop}, or -401 without any method; null starts nothing
     */
    public void search(int options, BridgeDiscoveryCallback callback) {
        searchWithOptionsNative(options, callback);
    }

    /**
     * Whether the latest search is still running.
     *
     * @return the flag
     */
    public native boolean isSearching();

    /** Stops the latest search: its report follows with the bridges found so far and -303 {@code STOPPED}. */
    public native void stop();

    /** Stops a running search ({@link #stop}). */
    @Override
    public void close() {
        stop();
    }

    private native void searchWithOptionsNative(int options, BridgeDiscoveryCallback callback);
}
