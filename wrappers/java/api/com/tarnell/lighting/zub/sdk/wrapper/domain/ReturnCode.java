package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The return code, as numbered by the native library. */
public enum ReturnCode {
    SUCCESS(0),
    ERROR(-1),
    UNKNOWN(-2),
    INTERNAL(-3),
    NOT_SUPPORTED(-4),
    BUSY(-5),
    NULL_PARAMETER(-101),
    WRONG_PARAMETER(-102),
    UNSUPPORTED_PARAMETER_TYPE(-103),
    ITEM_NOT_FOUND(-104),
    NO_PARENT_SET(-105),
    NOT_ALLOWED(-106),
    BRIDGE_NOT_SET(-107),
    CONNECTION_FAILED(-201),
    NO_CONNECTION_AVAILABLE(-202),
    CONNECTION_TYPE_NOT_ALLOWED(-203),
    CONNECTION_NOT_AUTHENTICATED(-204),
    ALREADY_CONNECTED(-205),
    INVALID_CONNECTION_OPTIONS(-206),
    CONNECTION_NOT_LINKED_TO_BRIDGE(-207),
    RESPONSE_CORRUPT(-208),
    DOES_NOT_EXIST(-250),
    REQUEST_TIMED_OUT(-301),
    CANCELED(-302),
    STOPPED(-303),
    MISSING_DISCOVERY_METHODS(-401),
    MISSING_CALLBACK(-402),
    BRIDGE_QUEUE_FULL(-501),
    NOT_EXECUTED(-502),
    REQUEST_CANCELED(-503),
    REQUEST_DISCARDED_BY_QUEUE(-504),
    RETRY(-505),
    NO_RESPONSE(-506),
    INVALID_REQUEST(-602),
    INVALID_CLIENT(-603),
    AUTHORIZATION_CODE_EXPIRED(-604),
    STATE_MISMATCH(-605),
    PARSER_NOT_FOUND(-606),
    COULD_NOT_PARSE_RESPONSE(-607),
    SERIALIZER_NOT_FOUND(-608),
    COULD_NOT_SERIALIZE_DOMAIN_OBJECT(-609),
    NOTHING_SERIALIZED(-610),
    INVALID_RESPONSE(-611),
    ACCESS_TOKEN_MISSING(-612),
    ACCESS_TOKEN_BAD(-613),
    ACCESS_TOKEN_EXPIRED(-614),
    LOGIN_REQUIRED(-615),
    AUTHORIZATION_FAILED(-616),
    ACCESS_TOKEN_BRIDGE_MISMATCH(-617),
    RATE_LIMIT_QUOTA_VIOLATION(-618),
    ACCESS_TOKEN_REFRESH_ATTEMPTED(-619),
    TOKEN_UNKNOWN(-620),
    FIRMWARE_UPLOADING_FAILED(-701),
    START_MIGRATION_FAILED(-801),
    BACKUP_FAILED(-802),
    NO_BACKUP_DATA_FOUND(-803),
    RESTORE_FAILED(-804),
    NOT_IMPLEMENTED(-999);

    private final int value;

    ReturnCode(int value) {
        this.value = value;
    }

    public int getValue() {
        return value;
    }

    /** The constant of a number; UNKNOWN also for any number the library does not name. */
    public static ReturnCode fromValue(int value) {
        for (ReturnCode candidate : values()) {
            if (candidate.value == value) {
                return candidate;
            }
        }
        return UNKNOWN;
    }
}
