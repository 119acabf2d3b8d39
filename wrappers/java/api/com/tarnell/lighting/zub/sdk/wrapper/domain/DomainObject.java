package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The domain object. */
public abstract class DomainObject {
}
