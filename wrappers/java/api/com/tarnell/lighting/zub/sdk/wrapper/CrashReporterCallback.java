package com.tarnell.lighting.zub.sdk.wrapper;

/** The crash reporter callback contract. */
public interface CrashReporterCallback {
}
