package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge network configuration. */
public class BridgeNetworkConfiguration {
}
