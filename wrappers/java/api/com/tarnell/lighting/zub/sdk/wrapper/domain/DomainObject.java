package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** What the bridge's devices and resources have in common: objects of the library's model of one bridge. */
public abstract class DomainObject extends ModelObject {
    /** A new object, not edited. */
    protected DomainObject() {
    }
}
