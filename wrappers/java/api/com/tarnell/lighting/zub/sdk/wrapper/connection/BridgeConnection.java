package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;

/**
 * One channel to a bridge, local or through the portal. A connection is made from its options and added to a
 * bridge ({@code BridgeImpl.addBridgeConnection}), which gives it the bridge's session key; its operations then
 * reach the bridge's native connection of the same type. Objects the bridge hands out
 * ({@code getBridgeConnections}, the connection of an event) are new objects describing the same native
 * connection. Before it is added to a bridge, its operations are refused (null, false, -1 or -101).
 */
public abstract class BridgeConnection {
    static {
        NativeLibrary.load();
    }

    /** The key of the bridge session the connection belongs to; 0 until it is added to a bridge. */
    protected long sessionKey;
    /** The options the connection is made from (and that {@link #connect} sends). */
    protected BridgeConnectionOptions bridgeConnectionOptions;
    /** The heartbeat manager object, made on connect. */
    protected HeartbeatManager heartbeatManager;

    /**
     * A connection of a bridge session.
     *
     * @param sessionKey the key of the bridge session, or 0 for a connection not yet added
     */
    protected BridgeConnection(long sessionKey) {
        this.sessionKey = sessionKey;
    }

    /**
     * The key of the bridge session this connection belongs to.
     *
     * @return the key; 0 before the connection was added to a bridge
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * The options of this object (not read from the native connection: see {@link #refreshConnectionOptions}).
     *
     * @return the options, or null
     */
    public BridgeConnectionOptions getBridgeConnectionOptions() {
        return bridgeConnectionOptions;
    }

    /**
     * New options; sent to the native connection by {@link #applyConnectionOptions} or the next {@link #connect}.
     *
     * @param options options of this connection's type
     */
    public void setBridgeConnectionOptions(BridgeConnectionOptions options) {
        bridgeConnectionOptions = options;
    }

    /**
     * The heartbeat manager of this connection, which polls the bridge's state.
     *
     * @return the manager object, made by a successful {@link #connect}; null before
     */
    public HeartbeatManager getHeartbeatManager() {
        return heartbeatManager;
    }

    /**
     * The native connection's state number: 0 disconnected, 1 connecting, 2 disconnecting, 3 authenticating, 4
     * authenticated, 5 waiting for authentication (the link button), 6 restoring a lost connection.
     *
     * @return the number; -1 without a native connection
     */
    public abstract int getState();

    /**
     * Whether the connection is paired and signed in (the bridge accepts its user name).
     *
     * @return the flag; false without a native connection
     */
    public abstract boolean isAuthenticated();

    /**
     * Whether the connection is connected.
     *
     * @return the flag; false without a native connection
     */
    public abstract boolean isConnected();

    /**
     * Disconnects; {@link ConnectionEvent#DISCONNECTED} follows on the listener. Nothing without a native connection.
     */
    public abstract void disconnect();

    /**
     * Connects with this object's options (pairing by the link button when there is no user name yet; events
     * follow on the listener).
     *
     * @return 0 when connecting started; the connection's code; -101 {@link
     *        com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode#NULL_PARAMETER} when the connection was not added
     *        to a bridge, its options are of the other type, or the bridge has no native bridge
     */
    public abstract int connect();

    /** Sends this object's options to the native connection (only options of this connection's type). */
    public abstract void applyConnectionOptions();

    /** Reads a copy of the native connection's options into this object. */
    public abstract void refreshConnectionOptions();

    /**
     * Sets the listener of the bridge's connection events and errors (one listener per bridge: it hears every
     * connection of the bridge, and a second call replaces the first). The bridge keeps the listener; the library
     * holds it only weakly, so a listener that refers to its bridge does not keep it alive.
     *
     * @param callback the listener, called on library threads one call at a time; null to stop the calls
     */
    public abstract void setBridgeConnectionCallback(BridgeConnectionInternalCallback callback);

    /**
     * The bridge this connection was added to.
     *
     * @return the bridge object, or null when there is none or it was closed or collected
     */
    public abstract Bridge getBridge();

    /**
     * Sends a raw GET to the bridge (not through the request queue, and not changing the library's model).
     *
     * @param path the resource path below the connection's base ({@code /api/<user name>} on a local connection),
     *        starting with "/": {@code "/lights/1"}
     * @param callback hears the answer once, on a library thread (a refused request at once, on the calling thread);
     *        may be null
     * @return the request in flight, whose {@link ZubHTTPRequest#cancel} stops it; null when the request was refused
     *        (no native connection, a null path or body), which the callback hears
     */
    public abstract ZubHTTPRequest doGet(String path, RequestCallback callback);

    /**
     * Sends a raw POST to the bridge.
     *
     * @param path the resource path below the connection's base ({@code /api/<user name>} on a local connection),
     *        starting with "/": {@code "/lights/1"}
     * @param body the JSON body; not null
     * @param callback hears the answer once, on a library thread (a refused request at once, on the calling thread);
     *        may be null
     * @return the request in flight, whose {@link ZubHTTPRequest#cancel} stops it; null when the request was refused
     *        (no native connection, a null path or body), which the callback hears
     */
    public abstract ZubHTTPRequest doPost(String path, String body, RequestCallback callback);

    /**
     * Sends a raw PUT to the bridge.
     *
     * @param path the resource path below the connection's base ({@code /api/<user name>} on a local connection),
     *        starting with "/": {@code "/lights/1"}
     * @param body the JSON body; not null
     * @param callback hears the answer once, on a library thread (a refused request at once, on the calling thread);
     *        may be null
     * @return the request in flight, whose {@link ZubHTTPRequest#cancel} stops it; null when the request was refused
     *        (no native connection, a null path or body), which the callback hears
     */
    public abstract ZubHTTPRequest doPut(String path, String body, RequestCallback callback);

    /**
     * Sends a raw DELETE to the bridge.
     *
     * @param path the resource path below the connection's base ({@code /api/<user name>} on a local connection),
     *        starting with "/": {@code "/lights/1"}
     * @param callback hears the answer once, on a library thread (a refused request at once, on the calling thread);
     *        may be null
     * @return the request in flight, whose {@link ZubHTTPRequest#cancel} stops it; null when the request was refused
     *        (no native connection, a null path or body), which the callback hears
     */
    public abstract ZubHTTPRequest doDelete(String path, RequestCallback callback);
}
