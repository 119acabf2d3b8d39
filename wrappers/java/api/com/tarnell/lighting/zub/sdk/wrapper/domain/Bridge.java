package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** A bridge, as listeners and callbacks hand it over: the object is the application's {@link BridgeImpl}. */
public interface Bridge {
}
