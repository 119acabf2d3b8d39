package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The catalogue's record of a device model: its names, its maker and the features it supports. */
public class DeviceInfo {
    private byte[] productName;
    private byte[] friendlyName;
    private Manufacturer manufacturer;
    private String[] supportedFeatures = new String[0];

    /**
     * The model's product name.
     *
     * @return the name, or null
     */
    public String getProductName() {
        return NativeTools.BytesToString(productName);
    }

    /**
     * The model's name for people.
     *
     * @return the name, or null
     */
    public String getFriendlyName() {
        return NativeTools.BytesToString(friendlyName);
    }

    /**
     * The model's maker.
     *
     * @return the maker, or null
     */
    public Manufacturer getManufacturer() {
        return manufacturer;
    }

    /**
     * The features the model supports, such as "on", "bri", "ct", "hue", "sat", "xy".
     *
     * @return a new list
     */
    public List<String> getSupportedFeatures() {
        return Collections.unmodifiableList(Arrays.asList(supportedFeatures));
    }

    /**
     * Whether the model supports a feature.
     *
     * @param feature the feature's name, such as "ct"
     * @return true when it does
     */
    public boolean doesSupport(String feature) {
        return feature != null && Arrays.asList(supportedFeatures).contains(feature);
    }

    void setSupportedFeatures(String[] features) {
        supportedFeatures = features == null ? new String[0] : features.clone();
    }
}
