package com.tarnell.lighting.zub.sdk.wrapper.domain;

/**
 * What an operation answers: {@link #SUCCESS} (0), or a negative code that says why not. Synchronous
 * operations answer it (or its number); asynchronous ones hand it to their callback.
 */
public enum ReturnCode {
    /** The operation was done (or, for an asynchronous one, accepted); 0. */
    SUCCESS(0),
    /** A failure the library names no closer; -1. */
    ERROR(-1),
    /** An unknown outcome; also what {@link #fromValue} answers for a number the library does not name; -2. */
    UNKNOWN(-2),
    /**
     * An inner fault, or a bridge object whose native bridge is missing (closed, or made for an empty identifier);
     * -3.
     */
    INTERNAL(-3),
    /** The bridge or the connection does not support the operation; -4. */
    NOT_SUPPORTED(-4),
    /** The object is busy with an earlier call of the same kind; -5. */
    BUSY(-5),
    /** An argument the operation needs was null or empty (or missing on its Java object); -101. */
    NULL_PARAMETER(-101),
    /** An argument was of the wrong kind or out of its range; -102. */
    WRONG_PARAMETER(-102),
    /** An argument of a type the operation does not take; -103. */
    UNSUPPORTED_PARAMETER_TYPE(-103),
    /** The item named is not in the bridge's state; -104. */
    ITEM_NOT_FOUND(-104),
    /** The object belongs to no bridge state; -105. */
    NO_PARENT_SET(-105),
    /** The operation is not allowed in the present state (for example a second storage location); -106. */
    NOT_ALLOWED(-106),
    /** The connection belongs to no bridge yet; -107. */
    BRIDGE_NOT_SET(-107),
    /** The bridge could not be reached; -201. */
    CONNECTION_FAILED(-201),
    /** No connection of the type asked for is available (or the bridge has no native bridge); -202. */
    NO_CONNECTION_AVAILABLE(-202),
    /** The operation may not use the connection type asked for; -203. */
    CONNECTION_TYPE_NOT_ALLOWED(-203),
    /** The connection is not authenticated (not paired, or signed out); -204. */
    CONNECTION_NOT_AUTHENTICATED(-204),
    /** The connection is already connected or connecting; -205. */
    ALREADY_CONNECTED(-205),
    /** The connection options are incomplete or invalid; -206. */
    INVALID_CONNECTION_OPTIONS(-206),
    /** The connection was not added to a bridge; -207. */
    CONNECTION_NOT_LINKED_TO_BRIDGE(-207),
    /** The bridge's answer could not be read; -208. */
    RESPONSE_CORRUPT(-208),
    /** The object asked for does not exist (for example no portal connection); -250. */
    DOES_NOT_EXIST(-250),
    /** The request ran out of time; -301. */
    REQUEST_TIMED_OUT(-301),
    /** The operation was cancelled; -302. */
    CANCELED(-302),
    /** The search was stopped before it ended; -303. */
    STOPPED(-303),
    /** A bridge search was started without any search method; -401. */
    MISSING_DISCOVERY_METHODS(-401),
    /** A bridge search was started without a callback; -402. */
    MISSING_CALLBACK(-402),
    /** The bridge's request queue is full (or the bridge answered that it is busy); -501. */
    BRIDGE_QUEUE_FULL(-501),
    /** The queued request was not executed; -502. */
    NOT_EXECUTED(-502),
    /** The queued request was cancelled (for example because its bridge was closed); -503. */
    REQUEST_CANCELED(-503),
    /** The queue dropped the request for a newer one that makes it needless; -504. */
    REQUEST_DISCARDED_BY_QUEUE(-504),
    /** The request should be sent again later; -505. */
    RETRY(-505),
    /** The bridge gave no answer; -506. */
    NO_RESPONSE(-506),
    /** The portal refused the request as invalid; -602. */
    INVALID_REQUEST(-602),
    /** The portal does not know the client id or secret; -603. */
    INVALID_CLIENT(-603),
    /** The portal's authorization code has expired; -604. */
    AUTHORIZATION_CODE_EXPIRED(-604),
    /** The portal's answer belongs to another sign-in; -605. */
    STATE_MISMATCH(-605),
    /** No reader exists for the answer; -606. */
    PARSER_NOT_FOUND(-606),
    /** The answer could not be parsed; -607. */
    COULD_NOT_PARSE_RESPONSE(-607),
    /** No writer exists for the object sent; -608. */
    SERIALIZER_NOT_FOUND(-608),
    /** The object could not be written as a request; -609. */
    COULD_NOT_SERIALIZE_DOMAIN_OBJECT(-609),
    /** The object holds nothing to send; -610. */
    NOTHING_SERIALIZED(-610),
    /** The answer is not what the request expects; -611. */
    INVALID_RESPONSE(-611),
    /** The portal connection has no access token; -612. */
    ACCESS_TOKEN_MISSING(-612),
    /** The portal refused the access token; -613. */
    ACCESS_TOKEN_BAD(-613),
    /** The access token has expired; -614. */
    ACCESS_TOKEN_EXPIRED(-614),
    /** The user has to sign in to the portal again; -615. */
    LOGIN_REQUIRED(-615),
    /** The portal's authorization failed; -616. */
    AUTHORIZATION_FAILED(-616),
    /** The access token was issued for another bridge; -617. */
    ACCESS_TOKEN_BRIDGE_MISMATCH(-617),
    /** The portal's request quota was exceeded; -618. */
    RATE_LIMIT_QUOTA_VIOLATION(-618),
    /** A refresh of the access token is already under way; -619. */
    ACCESS_TOKEN_REFRESH_ATTEMPTED(-619),
    /** The portal does not know the token; -620. */
    TOKEN_UNKNOWN(-620),
    /** The firmware image could not be uploaded; -701. */
    FIRMWARE_UPLOADING_FAILED(-701),
    /** The bridge could not start its backup; -801. */
    START_MIGRATION_FAILED(-801),
    /** The backup failed; -802. */
    BACKUP_FAILED(-802),
    /** No stored backup exists for the bridge; -803. */
    NO_BACKUP_DATA_FOUND(-803),
    /** The restore failed; -804. */
    RESTORE_FAILED(-804),
    /** The operation is not available in this library; -999. */
    NOT_IMPLEMENTED(-999);

    private final int value;

    ReturnCode(int value) {
        this.value = value;
    }

    /**
     * The library's number of this code.
     *
     * @return the number, 0 for {@link #SUCCESS} and negative for every failure
     */
    public int getValue() {
        return value;
    }

    /**
     * The constant of a number.
     *
     * @param value a number the library answered
     * @return its constant; {@link #UNKNOWN} also for any number the library does not name
     */
    public static ReturnCode fromValue(int value) {
        for (ReturnCode candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
