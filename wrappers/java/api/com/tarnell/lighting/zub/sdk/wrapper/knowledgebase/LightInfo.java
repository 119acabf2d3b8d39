package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

/** The light info. */
public class LightInfo extends DeviceInfo {
}
