package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** An application's own data stored with a scene. */
public class SceneAppData {
    private Integer version;
    private byte[] data;

    /** Data with both members null. */
    public SceneAppData() {
    }

    /**
     * Data.
     *
     * @param version the application's version of its data
     * @param data the data, up to 16 characters
     */
    public SceneAppData(Integer version, String data) {
        this.version = version;
        this.data = NativeTools.StringToBytes(data);
    }

    /**
     * The application's version of its data.
     *
     * @return the version, or null
     */
    public Integer getVersion() {
        return version;
    }

    /**
     * The data.
     *
     * @return the text, or null
     */
    public String getData() {
        return NativeTools.BytesToString(data);
    }
}
