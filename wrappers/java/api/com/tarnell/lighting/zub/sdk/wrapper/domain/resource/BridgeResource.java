package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.domain.DomainObject;

/** A resource of a bridge (group, scene, rule, schedule, ...) as the library last saw it. */
public abstract class BridgeResource extends DomainObject {
    protected final long sessionKey;

    protected BridgeResource() {
        this(0);
    }

    /** sessionKey: the key of the bridge session the resource belongs to (0 for none). */
    protected BridgeResource(long sessionKey) {
        this.sessionKey = sessionKey;
    }

    public long getSessionKey() {
        return sessionKey;
    }

    /** The resource's kind, as the library numbers kinds. */
    public abstract int getDomainType();
}
