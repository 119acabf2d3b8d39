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

    public static final int OPTION_UPNP = 1;
    public static final int OPTION_IPSCAN = 2;
    public static final int OPTION_NUPNP = 4;
    public static final int OPTION_DEFAULT = OPTION_UPNP | OPTION_NUPNP;

    private final long sessionKey;

    public BridgeDiscovery() {
        sessionKey = SessionKeys.next();
    }

    public long getSessionKey() {
        return sessionKey;
    }

    /** Searches with UPnP and the cloud list. A null callback starts nothing. */
    public void search(BridgeDiscoveryCallback callback) {
        search(OPTION_DEFAULT, callback);
    }

    /** Searches with the methods of the option bits. A null callback starts nothing. */
    public void search(int options, BridgeDiscoveryCallback callback) {
        searchWithOptionsNative(options, callback);
    }

    public native boolean isSearching();

    public native void stop();

    @Override
    public void close() {
        stop();
    }

    private native void searchWithOptionsNative(int options, BridgeDiscoveryCallback callback);
}
