package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeSessionGuard;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.SessionKeys;

/** One bridge, backed by a native bridge session; close it when it is no longer used. */
public class BridgeImpl implements Bridge, AutoCloseable {
    static {
        NativeLibrary.load();
    }

    private final long sessionKey = SessionKeys.next();
    private final NativeSessionGuard guard;
    private byte[] name;
    private BridgeState state;

    /** A bridge for this identifier; an empty identifier gives a bridge without a native bridge. */
    public BridgeImpl(String identifier) {
        createSession(identifier);
        guard = new NativeSessionGuard(this, sessionKey);
    }

    public long getSessionKey() {
        return sessionKey;
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }

    public BridgeState getState() {
        return state;
    }

    /** The device of this type number and identifier in the bridge's state, or null. */
    public Device getDevice(int type, String identifier) {
        BridgeState current = state;
        return current == null ? null : current.getDevice(type, identifier);
    }

    /** Refreshes this object's name and state from the native bridge. */
    public void sync() {
        syncNative();
    }

    @Override
    public void close() {
        if (guard.release()) {
            destroyNative();
        }
    }

    private native void createSession(String identifier);

    private native void destroyNative();

    private native void syncNative();
}
