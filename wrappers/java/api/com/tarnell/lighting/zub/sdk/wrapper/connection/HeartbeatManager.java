package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** Polls the bridge's state for one connection, per cache type; reaches the native connection's manager. */
public class HeartbeatManager {
    private final long sessionKey;
    private final BridgeConnection connection;

    public HeartbeatManager(long sessionKey, BridgeConnection connection) {
        this.sessionKey = sessionKey;
        this.connection = connection;
    }

    public long getSessionKey() {
        return sessionKey;
    }

    public BridgeConnection getConnection() {
        return connection;
    }

    /** Polls the cache type now and then every intervalMs; the library's code. */
    public int startHeartbeat(int cacheType, int intervalMs) {
        return startHeartbeatNative(cacheType, intervalMs);
    }

    public int stopHeartbeat(int cacheType) {
        return stopHeartbeatNative(cacheType);
    }

    public int stopAllHeartbeats() {
        return stopAllHeartbeatsNative();
    }

    public int performOneHeartbeat(int cacheType) {
        return performOneHeartbeatNative(cacheType);
    }

    public native void setShouldUpdateBridgeState(boolean shouldUpdate);

    private native int startHeartbeatNative(int cacheType, int intervalMs);

    private native int stopHeartbeatNative(int cacheType);

    private native int stopAllHeartbeatsNative();

    private native int performOneHeartbeatNative(int cacheType);
}
