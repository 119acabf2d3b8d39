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

    public String getProductName() {
        return NativeTools.BytesToString(productName);
    }

    public String getFriendlyName() {
        return NativeTools.BytesToString(friendlyName);
    }

    public Manufacturer getManufacturer() {
        return manufacturer;
    }

    public List<String> getSupportedFeatures() {
        return Collections.unmodifiableList(Arrays.asList(supportedFeatures));
    }

    public boolean doesSupport(String feature) {
        return feature != null && Arrays.asList(supportedFeatures).contains(feature);
    }

    void setSupportedFeatures(String[] features) {
        supportedFeatures = features == null ? new String[0] : features.clone();
    }
}
