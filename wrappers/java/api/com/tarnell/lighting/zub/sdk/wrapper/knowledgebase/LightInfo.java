package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

/** The catalogue's record of one light model from one software version on. */
public class LightInfo extends DeviceInfo {
    private byte[] modelIdentifier;
    private byte[] swVersion;
    private byte[] lightType;
    private Gamut gamut;
    private Image[] images = new Image[0];
    private ParameterRange[] parameterRanges = new ParameterRange[0];

    public LightInfo() {
    }

    public String getModelIdentifier() {
        return NativeTools.BytesToString(modelIdentifier);
    }

    /** The first software version this record applies to. */
    public String getSwVersion() {
        return NativeTools.BytesToString(swVersion);
    }

    public String getLightType() {
        return NativeTools.BytesToString(lightType);
    }

    public Gamut getGamut() {
        return gamut;
    }

    public List<Image> getImages() {
        return Collections.unmodifiableList(Arrays.asList(images));
    }

    public List<ParameterRange> getParameterRanges() {
        return Collections.unmodifiableList(Arrays.asList(parameterRanges));
    }

    /** The first range of that parameter, or null. */
    public ParameterRange getParameterRange(String name) {
        for (ParameterRange range : parameterRanges) {
            if (range != null && name != null && name.equals(range.getParameterName())) {
                return range;
            }
        }
        return null;
    }

    void setImages(Image[] images) {
        this.images = images == null ? new Image[0] : images.clone();
    }

    void setParameterRanges(ParameterRange[] ranges) {
        this.parameterRanges = ranges == null ? new ParameterRange[0] : ranges.clone();
    }
}
