package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;

/**
 * Polls a bridge's state for one connection: each cache type (a part of the state) on its own interval. The
 * state listener hears every poll that changed something. Made by a successful connect; its operations reach the
 * native connection's manager.
 *
 * <p>Cache types: 0 full configuration, 1 bridge configuration, 2 lights and groups, 3 scenes, 4 sensors and
 * switches, 5 rules, 6 schedules and timers, 7 resource links, 8 device search status.
 */
public class HeartbeatManager {
    private final long sessionKey;
    private final BridgeConnection connection;

    /**
     * A manager object of a connection, as the library makes them.
     *
     * @param sessionKey the bridge session's key
     * @param connection the connection it polls for
     */
    public HeartbeatManager(long sessionKey, BridgeConnection connection) {
        this.sessionKey = sessionKey;
        this.connection = connection;
    }

    /**
     * The key of the bridge session.
     *
     * @return the key
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * The connection this manager polls for.
     *
     * @return the connection object
     */
    public BridgeConnection getConnection() {
        return connection;
    }

    /**
     * Polls a part of the state now and then every interval (replacing an earlier interval of that type).
     *
     * @param cacheType the cache type, 0 to 8 (see the class comment)
     * @param intervalMs the interval in milliseconds, 0 or more; shorter than the connection's floor (250 ms by
     *        default) polls at the floor
     * @return 0; -102 {@link ReturnCode#WRONG_PARAMETER} for a cache type outside 0 to 8 or a negative interval; -106
     *        {@link ReturnCode#NOT_ALLOWED} on a connection that is not authenticated; -1 when the connection was not
     *        added to a bridge; -101 without a native connection or manager
     */
    public int startHeartbeat(int cacheType, int intervalMs) {
        return startHeartbeatNative(cacheType, intervalMs);
    }

    /**
     * Stops polling a part of the state.
     *
     * @param cacheType the cache type, 0 to 8
     * @return 0, or the refusal codes of {@link #startHeartbeat} (-102 for a cache type outside 0 to 8)
     */
    public int stopHeartbeat(int cacheType) {
        return stopHeartbeatNative(cacheType);
    }

    /**
     * Stops every poll of the connection.
     *
     * @return 0, or the refusal codes of {@link #startHeartbeat}
     */
    public int stopAllHeartbeats() {
        return stopAllHeartbeatsNative();
    }

    /**
     * Polls a part of the state once, now.
     *
     * @param cacheType the cache type, 0 to 8
     * @return 0; -3 on a connection that is not connected; or the refusal codes of {@link #startHeartbeat}
     */
    public int performOneHeartbeat(int cacheType) {
        return performOneHeartbeatNative(cacheType);
    }

    /**
     * Sets whether polls update the library's model of the bridge (on by default).
     *
     * @param shouldUpdate false to poll without updating
     */
    public native void setShouldUpdateBridgeState(boolean shouldUpdate);

    private native int startHeartbeatNative(int cacheType, int intervalMs);

    private native int stopHeartbeatNative(int cacheType);

    private native int stopAllHeartbeatsNative();

    private native int performOneHeartbeatNative(int cacheType);
}
