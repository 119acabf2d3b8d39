package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The zub httprequest. */
public class ZubHTTPRequest {
}
