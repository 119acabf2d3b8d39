package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.domain.DomainObject;

/**
 * A resource of a bridge (group, scene, rule, schedule, timer, resource link, whitelist entry, time zones,
 * capabilities) as the library last saw it, or as the application builds it to create or change one. A member
 * the bridge did not report, or the application did not set, is null.
 */
public abstract class BridgeResource extends DomainObject {
    /** The key of the bridge session the resource belongs to; 0 for none. */
    protected final long sessionKey;

    /** A resource of no bridge (key 0). */
    protected BridgeResource() {
        this(0);
    }

    /**
     * A resource of a bridge.
     *
     * @param sessionKey the key of the bridge session the resource belongs to (the bridge's
     *        {@code getSessionKey()}); 0 for none
     */
    protected BridgeResource(long sessionKey) {
        this.sessionKey = sessionKey;
    }

    /**
     * The key of the bridge session this resource belongs to.
     *
     * @return the key, 0 for none
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * The resource's kind, as the library numbers kinds: 101 whitelist entry, 102 group, 103 scene, 104 rule,
     * 107 schedule, 108 timer, 110 resource link, 111 time zones, 112 capabilities.
     *
     * @return the kind's number
     */
    public abstract int getDomainType();
}
