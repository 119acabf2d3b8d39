package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;

/** The multi source luminaire. */
public class MultiSourceLuminaire extends Device {
}
