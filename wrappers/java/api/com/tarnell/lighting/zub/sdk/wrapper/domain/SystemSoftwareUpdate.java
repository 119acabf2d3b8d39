package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The system software update. */
public class SystemSoftwareUpdate {
}
