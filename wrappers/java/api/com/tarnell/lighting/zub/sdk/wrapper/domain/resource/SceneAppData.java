package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The scene app data. */
public class SceneAppData {
}
