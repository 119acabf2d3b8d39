package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ModelObject;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The configuration of a light as the bridge reports it; only the name can be changed. */
public class LightConfiguration extends ModelObject {
    private byte[] name;
    private byte[] modelId;
    private byte[] swVersion;
    private byte[] manufacturerName;
    private byte[] uniqueId;
    private byte[] luminaireUniqueId;

    /** A configuration with every member null. */
    public LightConfiguration() {
    }

    /**
     * The light's name.
     *
     * @return the name (1 to 32 characters), or null
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }

    /**
     * Sets the name to send.
     *
     * @param name the name, 1 to 32 characters
     */
    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
        edited();
    }

    /**
     * The light's model id, which selects its catalogue entry and colour gamut.
     *
     * @return the model id, or null
     */
    public String getModelIdentifier() {
        return NativeTools.BytesToString(modelId);
    }

    /**
     * The light's software version.
     *
     * @return the version, or null
     */
    public String getSwVersion() {
        return NativeTools.BytesToString(swVersion);
    }

    /**
     * The light's manufacturer.
     *
     * @return the name, or null
     */
    public String getManufacturerName() {
        return NativeTools.BytesToString(manufacturerName);
    }

    /**
     * The light's unique id (its radio address and endpoint).
     *
     * @return the id, or null
     */
    public String getUniqueIdentifier() {
        return NativeTools.BytesToString(uniqueId);
    }

    /**
     * The unique id of the luminaire the light belongs to.
     *
     * @return the id, or null
     */
    public String getLuminaireUniqueIdentifier() {
        return NativeTools.BytesToString(luminaireUniqueId);
    }
}
