package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The bridge internet services configuration. */
public class BridgeInternetServicesConfiguration {
}
