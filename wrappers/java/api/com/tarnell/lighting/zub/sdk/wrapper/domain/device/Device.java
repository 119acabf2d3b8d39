package com.tarnell.lighting.zub.sdk.wrapper.domain.device;

import com.tarnell.lighting.zub.sdk.wrapper.domain.DomainObject;

/** The device. */
public abstract class Device extends DomainObject {
}
