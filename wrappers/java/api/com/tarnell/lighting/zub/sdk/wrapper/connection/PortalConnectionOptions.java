package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The portal connection options. */
public class PortalConnectionOptions {
}
