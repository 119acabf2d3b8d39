package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The zub error. */
public class ZubError {
}
