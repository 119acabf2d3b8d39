package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The configuration of a light as the bridge reports it; only the name can be changed. */
public class LightConfiguration {
    private byte[] name;
    private byte[] modelId;
    private byte[] swVersion;
    private byte[] manufacturerName;
    private byte[] uniqueId;
    private byte[] luminaireUniqueId;

    public LightConfiguration() {
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }

    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
    }

    public String getModelIdentifier() {
        return NativeTools.BytesToString(modelId);
    }

    public String getSwVersion() {
        return NativeTools.BytesToString(swVersion);
    }

    public String getManufacturerName() {
        return NativeTools.BytesToString(manufacturerName);
    }

    public String getUniqueIdentifier() {
        return NativeTools.BytesToString(uniqueId);
    }

    public String getLuminaireUniqueIdentifier() {
        return NativeTools.BytesToString(luminaireUniqueId);
    }
}
