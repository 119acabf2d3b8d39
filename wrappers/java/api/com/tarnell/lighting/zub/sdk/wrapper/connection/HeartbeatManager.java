package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The heartbeat manager. */
public class HeartbeatManager {
}
