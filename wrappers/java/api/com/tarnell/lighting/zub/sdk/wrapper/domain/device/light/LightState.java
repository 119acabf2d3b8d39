package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.Alert;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ColorMode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.DoublePair;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.Effect;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.ZubColor;

/**
 * The state of a light: read from the bridge (every member the bridge reported) or built to change a light (only the
 * members set are sent). A null member is absent. "reachable" and "colormode" are reported by the bridge and never
 * sent; setting a colour sends its xy point.
 */
public class LightState {
    private Boolean reachable;
    private Boolean on;
    private Integer hue;
    private Integer hueIncrement;
    private Integer saturation;
    private Integer saturationIncrement;
    private Integer brightness;
    private Integer brightnessIncrement;
    private Integer ct;
    private Integer ctIncrement;
    private Integer transitiontime;
    private DoublePair xy;
    private DoublePair xyIncrement;
    private Alert alert;
    private ColorMode colormode;
    private Effect effect;
    private ZubColor color;
    private byte[] light_model;
    private byte[] light_swversion;

    public LightState() {
    }

    public Boolean isReachable() {
        return reachable;
    }

    public Boolean isOn() {
        return on;
    }

    public void setOn(Boolean on) {
        this.on = on;
    }

    public Integer getHue() {
        return hue;
    }

    public void setHue(Integer hue) {
        this.hue = hue;
    }

    public Integer getHueIncrement() {
        return hueIncrement;
    }

    public void setHueIncrement(Integer hueIncrement) {
        this.hueIncrement = hueIncrement;
    }

    public Integer getSaturation() {
        return saturation;
    }

    public void setSaturation(Integer saturation) {
        this.saturation = saturation;
    }

    public Integer getSaturationIncrement() {
        return saturationIncrement;
    }

    public void setSaturationIncrement(Integer saturationIncrement) {
        this.saturationIncrement = saturationIncrement;
    }

    public Integer getBrightness() {
        return brightness;
    }

    public void setBrightness(Integer brightness) {
        this.brightness = brightness;
    }

    public Integer getBrightnessIncrement() {
        return brightnessIncrement;
    }

    public void setBrightnessIncrement(Integer brightnessIncrement) {
        this.brightnessIncrement = brightnessIncrement;
    }

    public Integer getCT() {
        return ct;
    }

    public void setCT(Integer ct) {
        this.ct = ct;
    }

    public Integer getCTIncrement() {
        return ctIncrement;
    }

    public void setCTIncrement(Integer ctIncrement) {
        this.ctIncrement = ctIncrement;
    }

    public Integer getTransitionTime() {
        return transitiontime;
    }

    public void setTransitionTime(Integer transitiontime) {
        this.transitiontime = transitiontime;
    }

    public DoublePair getXY() {
        return xy;
    }

    public void setXY(DoublePair xy) {
        this.xy = xy;
    }

    public DoublePair getXYIncrement() {
        return xyIncrement;
    }

    public void setXYIncrement(DoublePair xyIncrement) {
        this.xyIncrement = xyIncrement;
    }

    public Alert getAlert() {
        return alert;
    }

    public void setAlert(Alert alert) {
        this.alert = alert;
    }

    public ColorMode getColorMode() {
        return colormode;
    }

    public Effect getEffect() {
        return effect;
    }

    public void setEffect(Effect effect) {
        this.effect = effect;
    }

    /** The colour whose xy point is sent instead of "xy"; a colour the library did not create is ignored. */
    public void setColor(ZubColor color) {
        this.color = color;
    }

    public ZubColor getColor() {
        return color;
    }

    /** The model of the light this state was read from, when known. */
    public String getLightModel() {
        return NativeTools.BytesToString(light_model);
    }

    public String getLightSoftwareVersion() {
        return NativeTools.BytesToString(light_swversion);
    }
}
