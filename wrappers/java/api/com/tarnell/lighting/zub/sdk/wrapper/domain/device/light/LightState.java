package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ModelObject;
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
public class LightState extends ModelObject {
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

    /** An empty state: every member absent. Set only what a change should send. */
    public LightState() {
    }

    /**
     * Whether the bridge can reach the light (reported by the bridge, never sent).
     *
     * @return true or false; null when absent
     */
    public Boolean isReachable() {
        return reachable;
    }

    /**
     * Whether the light is on.
     *
     * @return true or false; null when absent
     */
    public Boolean isOn() {
        return on;
    }

    /**
     * Switches the light on or off.
     *
     * @param on true for on; null leaves it out
     */
    public void setOn(Boolean on) {
        this.on = on;
        edited();
    }

    /**
     * The hue.
     *
     * @return 0 to 65535 around the colour circle (0 and 65535 red, 21845 green, 43690 blue); null when absent
     */
    public Integer getHue() {
        return hue;
    }

    /**
     * Sets the hue.
     *
     * @param hue 0 to 65535 around the colour circle (0 and 65535 red, 21845 green, 43690 blue); null leaves it out
     */
    public void setHue(Integer hue) {
        this.hue = hue;
        edited();
    }

    /**
     * The hue increment, added to the light's hue.
     *
     * @return -65534 to 65534; null when absent
     */
    public Integer getHueIncrement() {
        return hueIncrement;
    }

    /**
     * Sets the hue increment, added to the light's hue.
     *
     * @param hueIncrement -65534 to 65534; null leaves it out
     */
    public void setHueIncrement(Integer hueIncrement) {
        this.hueIncrement = hueIncrement;
        edited();
    }

    /**
     * The saturation.
     *
     * @return 0 (white) to 254 (the fullest colour); null when absent
     */
    public Integer getSaturation() {
        return saturation;
    }

    /**
     * Sets the saturation.
     *
     * @param saturation 0 (white) to 254 (the fullest colour); null leaves it out
     */
    public void setSaturation(Integer saturation) {
        this.saturation = saturation;
        edited();
    }

    /**
     * The saturation increment.
     *
     * @return -254 to 254; null when absent
     */
    public Integer getSaturationIncrement() {
        return saturationIncrement;
    }

    /**
     * Sets the saturation increment.
     *
     * @param saturationIncrement -254 to 254; null leaves it out
     */
    public void setSaturationIncrement(Integer saturationIncrement) {
        this.saturationIncrement = saturationIncrement;
        edited();
    }

    /**
     * The brightness.
     *
     * @return 1 (dimmest, not off) to 254 (brightest); null when absent
     */
    public Integer getBrightness() {
        return brightness;
    }

    /**
     * Sets the brightness.
     *
     * @param brightness 1 (dimmest, not off) to 254 (brightest); null leaves it out
     */
    public void setBrightness(Integer brightness) {
        this.brightness = brightness;
        edited();
    }

    /**
     * The brightness increment.
     *
     * @return -254 to 254; null when absent
     */
    public Integer getBrightnessIncrement() {
        return brightnessIncrement;
    }

    /**
     * Sets the brightness increment.
     *
     * @param brightnessIncrement -254 to 254; null leaves it out
     */
    public void setBrightnessIncrement(Integer brightnessIncrement) {
        this.brightnessIncrement = brightnessIncrement;
        edited();
    }

    /**
     * The colour temperature.
     *
     * @return in mired, 153 (6500 K) to 500 (2000 K); the light's own range may be narrower; null when absent
     */
    public Integer getCT() {
        return ct;
    }

    /**
     * Sets the colour temperature.
     *
     * @param ct in mired, 153 (6500 K) to 500 (2000 K); the light's own range may be narrower; null leaves it out
     */
    public void setCT(Integer ct) {
        this.ct = ct;
        edited();
    }

    /**
     * The colour temperature increment.
     *
     * @return -65534 to 65534 mired; null when absent
     */
    public Integer getCTIncrement() {
        return ctIncrement;
    }

    /**
     * Sets the colour temperature increment.
     *
     * @param ctIncrement -65534 to 65534 mired; null leaves it out
     */
    public void setCTIncrement(Integer ctIncrement) {
        this.ctIncrement = ctIncrement;
        edited();
    }

    /**
     * The duration of the change.
     *
     * @return in steps of 100 milliseconds (4 is 400 ms, the bridge's default); null when absent
     */
    public Integer getTransitionTime() {
        return transitiontime;
    }

    /**
     * Sets the duration of the change.
     *
     * @param transitiontime in steps of 100 milliseconds (4 is 400 ms, the bridge's default); null leaves it out
     */
    public void setTransitionTime(Integer transitiontime) {
        this.transitiontime = transitiontime;
        edited();
    }

    /**
     * The colour as a CIE 1931 chromaticity.
     *
     * @return x and y, each 0 to 1; null when absent
     */
    public DoublePair getXY() {
        return xy;
    }

    /**
     * Sets the colour as a CIE 1931 chromaticity.
     *
     * @param xy x and y, each 0 to 1; null leaves it out
     */
    public void setXY(DoublePair xy) {
        this.xy = xy;
        edited();
    }

    /**
     * The chromaticity increment.
     *
     * @return x and y increments, each -0.5 to 0.5; null when absent
     */
    public DoublePair getXYIncrement() {
        return xyIncrement;
    }

    /**
     * Sets the chromaticity increment.
     *
     * @param xyIncrement x and y increments, each -0.5 to 0.5; null leaves it out
     */
    public void setXYIncrement(DoublePair xyIncrement) {
        this.xyIncrement = xyIncrement;
        edited();
    }

    /**
     * The alert.
     *
     * @return the alert; null when absent
     */
    public Alert getAlert() {
        return alert;
    }

    /**
     * Sets the alert.
     *
     * @param alert the alert; null leaves it out
     */
    public void setAlert(Alert alert) {
        this.alert = alert;
        edited();
    }

    /**
     * How the light shows its colour (reported by the bridge, never sent).
     *
     * @return the colour mode; null when absent
     */
    public ColorMode getColorMode() {
        return colormode;
    }

    /**
     * The effect.
     *
     * @return the effect; null when absent
     */
    public Effect getEffect() {
        return effect;
    }

    /**
     * Sets the effect.
     *
     * @param effect the effect; null leaves it out
     */
    public void setEffect(Effect effect) {
        this.effect = effect;
        edited();
    }

    /**
     * The colour to send: its xy point is sent in place of "xy". A colour the library did not create is
     * ignored.
     *
     * @param color a colour made for this light's model, or null
     */
    public void setColor(ZubColor color) {
        this.color = color;
        edited();
    }

    /**
     * The colour set with {@link #setColor}.
     *
     * @return the colour, or null
     */
    public ZubColor getColor() {
        return color;
    }

    /**
     * The model id of the light this state was read from, when known.
     *
     * @return the model id, or null
     */
    public String getLightModel() {
        return NativeTools.BytesToString(light_model);
    }

    /**
     * The software version of the light this state was read from, when known.
     *
     * @return the version, or null
     */
    public String getLightSoftwareVersion() {
        return NativeTools.BytesToString(light_swversion);
    }
}
