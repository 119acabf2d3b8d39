package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

/** The device info. */
public class DeviceInfo {
}
