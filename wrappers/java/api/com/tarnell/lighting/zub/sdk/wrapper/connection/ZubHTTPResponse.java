package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The zub httpresponse. */
public class ZubHTTPResponse {
}
