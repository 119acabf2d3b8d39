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

    /** A record with every member empty. */
    public LightInfo() {
    }

    /**
     * The light model's id, as lights report it in their configuration.
     *
     * @return the model id
     */
    public String getModelIdentifier() {
        return NativeTools.BytesToString(modelIdentifier);
    }

    /**
     * The first software version this record applies to.
     *
     * @return the version, or null for every version
     */
    public String getSwVersion() {
        return NativeTools.BytesToString(swVersion);
    }

    /**
     * The model's light type, such as "Extended color light".
     *
     * @return the text, or null
     */
    public String getLightType() {
        return NativeTools.BytesToString(lightType);
    }

    /**
     * The colours the model can show.
     *
     * @return the gamut, or null for a model without colour
     */
    public Gamut getGamut() {
        return gamut;
    }

    /**
     * The model's icons.
     *
     * @return a new list
     */
    public List<Image> getImages() {
        return Collections.unmodifiableList(Arrays.asList(images));
    }

    /**
     * What the model accepts for its state parameters.
     *
     * @return a new list
     */
    public List<ParameterRange> getParameterRanges() {
        return Collections.unmodifiableList(Arrays.asList(parameterRanges));
    }

    /**
     * The first range of a parameter.
     *
     * @param name the parameter's name, such as "ct"
     * @return the range, or null when the record has none
     */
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
