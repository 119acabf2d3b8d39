package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** An application's own data stored with a scene. */
public class SceneAppData {
    private Integer version;
    private byte[] data;

    public SceneAppData() {
    }

    public SceneAppData(Integer version, String data) {
        this.version = version;
        this.data = NativeTools.StringToBytes(data);
    }

    public Integer getVersion() {
        return version;
    }

    public String getData() {
        return NativeTools.BytesToString(data);
    }
}
