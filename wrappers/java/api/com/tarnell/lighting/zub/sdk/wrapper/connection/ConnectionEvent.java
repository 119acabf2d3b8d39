package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** What happened to a connection, as its listener hears it. */
public enum ConnectionEvent {
    /** A value the library does not know. */
    UNKNOWN(-1),
    /** Nothing. */
    NONE(0),
    /** The bridge could not be reached. */
    COULD_NOT_CONNECT(1),
    /** Connected; authentication follows. */
    CONNECTED(2),
    /** The bridge refused the user name (unpaired or deleted): pair again. */
    NOT_AUTHENTICATED(3),
    /** The bridge stopped answering; the connection tries to restore itself. */
    CONNECTION_LOST(4),
    /** The bridge answers again. */
    CONNECTION_RESTORED(5),
    /** Disconnected. */
    DISCONNECTED(6),
    /** Paired and authenticated: the bridge's state is read next. */
    AUTHENTICATED(7),
    /** Pairing needs the link button: press it on the bridge; the connection keeps trying for a while. */
    LINK_BUTTON_NOT_PRESSED(8),
    /** The portal needs the user to sign in. */
    LOGIN_REQUIRED(9),
    /** The portal's token has expired. */
    TOKEN_EXPIRED(10),
    /** The portal account has no bridge. */
    NO_BRIDGE_FOR_PORTAL_ACCOUNT(11),
    /** The bridge reached is not the bridge asked for. */
    BRIDGE_UNIQUE_ID_MISMATCH(12),
    /** The portal's request quota was exceeded. */
    RATE_LIMIT_QUOTA_VIOLATION(13),
    /** The portal does not know the token. */
    TOKEN_UNKNOWN(14),
    /** The token was issued for another bridge. */
    TOKEN_BRIDGE_MISMATCH(15);

    private final int value;

    ConnectionEvent(int value) {
        this.value = value;
    }

    /**
     * The library's number of this event.
     *
     * @return the number
     */
    public int getValue() {
        return value;
    }

    /**
     * The constant of a library number.
     *
     * @param value the number
     * @return its constant; UNKNOWN for -1 and for any number not listed
     */
    public static ConnectionEvent fromValue(int value) {
        for (ConnectionEvent candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
