package com.tarnell.lighting.zub.sdk.wrapper.domain.device;

/** The device software update. */
public class DeviceSoftwareUpdate {
}
