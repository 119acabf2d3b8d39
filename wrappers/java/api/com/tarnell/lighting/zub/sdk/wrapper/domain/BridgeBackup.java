package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge backup. */
public class BridgeBackup {
}
