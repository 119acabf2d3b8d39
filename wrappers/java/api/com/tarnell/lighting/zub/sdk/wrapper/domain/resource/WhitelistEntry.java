package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The whitelist entry. */
public class WhitelistEntry extends BridgeResource {
}
