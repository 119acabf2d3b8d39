package com.tarnell.lighting.zub.sdk.wrapper.utilities;

/**
 * A colour for one light model, in any of the colour spaces the native library converts between: set it in one
 * (a create or set method) and read it in any other, always as a colour the light can show (the light model's
 * gamut from the device catalogue). Ranges: RGB channels 0 to 255; hue, saturation, value and lightness each a
 * fraction 0 to 1 (the hue too, a fraction of the full circle, not degrees: green is {@code createHSV(1.0 / 3, 1,
 * 1, ...)}, while {@code createHSV(120, 1, 1, ...)} wraps to red); x and y CIE 1931 chromaticity 0 to 1;
 * brightness 0 to 1; colour temperature 1667 to 100000 kelvin or 10 to 600 mired. Values outside a range are
 * clamped (a hue is reduced to its fraction).
 *
 * <p>The native colour lives from a create method until {@link #close} (or until the object is unreachable).
 * Before a create method, and after close, the getters answer null or 0 and the setters do nothing. Not for use
 * from two threads at once.
 */
public class ZubColor implements AutoCloseable {
    static {
        NativeLibrary.load();
    }

    /** The key of the native colour this object stands for. */
    private long sessionKey;
    private final NativeSessionGuard guard;

    /** A colour without a value: call a create method next. */
    public ZubColor() {
        sessionKey = SessionKeys.next();
        guard = new NativeSessionGuard(this, sessionKey);
    }

    /**
     * The key of this colour's native session, unique among the binding's objects.
     *
     * @return the key, 1 or more
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /** Red, green and blue channels, each 0 to 255. */
    public static class RGB {
        /** Red, 0 to 255. */
        public final int red;
        /** Green, 0 to 255. */
        public final int green;
        /** Blue, 0 to 255. */
        public final int blue;

        /**
         * Channels, each 0 to 255 (clamped when used).
         *
         * @param red red, 0 to 255
         * @param green green, 0 to 255
         * @param blue blue, 0 to 255
         */
        public RGB(int red, int green, int blue) {
            this.red = red;
            this.green = green;
            this.blue = blue;
        }
    }

    /** Hue, saturation and value, each a fraction 0 to 1 (the hue of the full circle, not degrees). */
    public static class HSV {
        /** Hue, a fraction 0 to 1 of the full circle (0.5 is cyan), not degrees. */
        public final double hue;
        /** Saturation, 0 to 1. */
        public final double saturation;
        /** Value (the largest channel), 0 to 1. */
        public final double value;

        /**
         * Components, each a fraction 0 to 1.
         *
         * @param hue hue, a fraction 0 to 1 of the full circle, not degrees
         * @param saturation saturation, 0 to 1
         * @param value value, 0 to 1
         */
        public HSV(double hue, double saturation, double value) {
            this.hue = hue;
            this.saturation = saturation;
            this.value = value;
        }
    }

    /** Hue, saturation and lightness, each a fraction 0 to 1 (the hue of the full circle, not degrees). */
    public static class HSL {
        /** Hue, a fraction 0 to 1 of the full circle, not degrees. */
        public final double hue;
        /** Saturation, 0 to 1. */
        public final double saturation;
        /** Lightness, 0 to 1. */
        public final double lightness;

        /**
         * Components, each a fraction 0 to 1.
         *
         * @param hue hue, a fraction 0 to 1 of the full circle, not degrees
         * @param saturation saturation, 0 to 1
         * @param lightness lightness, 0 to 1
         */
        public HSL(double hue, double saturation, double lightness) {
            this.hue = hue;
            this.saturation = saturation;
            this.lightness = lightness;
        }
    }

    /** CIE 1931 chromaticity coordinates, each 0 to 1. */
    public static class XY {
        /** x, 0 to 1. */
        public final double x;
        /** y, 0 to 1. */
        public final double y;

        /**
         * Coordinates.
         *
         * @param x x, 0 to 1
         * @param y y, 0 to 1
         */
        public XY(double x, double y) {
            this.x = x;
            this.y = y;
        }
    }

    /**
     * Sets this colour from RGB for the light model; a colour made before is replaced.
     *
     * @param red red, 0 to 255
     * @param green green, 0 to 255
     * @param blue blue, 0 to 255
     * @param modelId the light model's id (for example from its light configuration), which selects the gamut; null
     * for the catalogue's default light
     * @param swVersion the light's software version, or null
     * @return this colour
     */
    public ZubColor createRGB(int red, int green, int blue, String modelId, String swVersion) {
        createRGBColorNative(red, green, blue, NativeTools.StringToBytes(modelId), NativeTools.StringToBytes(swVersion));
        return this;
    }

    /**
     * Sets this colour from hue, saturation and value for the light model; a colour made before is replaced.
     *
     * @param hue hue, a fraction 0 to 1 of the full circle (not degrees: 120 wraps to 0, red)
     * @param saturation saturation, 0 to 1
     * @param value value, 0 to 1 (0 is off)
     * @param modelId the light model's id (for example from its light configuration), which selects the gamut; null
     * for the catalogue's default light
     * @param swVersion the light's software version, or null
     * @return this colour
     */
    public ZubColor createHSV(double hue, double saturation, double value, String modelId, String swVersion) {
        createHSVColorNative(hue, saturation, value, NativeTools.StringToBytes(modelId),
                NativeTools.StringToBytes(swVersion));
        return this;
    }

    /**
     * Sets this colour from hue, saturation and lightness for the light model; a colour made before is replaced.
     *
     * @param hue hue, a fraction 0 to 1 of the full circle (not degrees)
     * @param saturation saturation, 0 to 1
     * @param lightness lightness, 0 to 1
     * @param modelId the light model's id (for example from its light configuration), which selects the gamut; null
     * for the catalogue's default light
     * @param swVersion the light's software version, or null
     * @return this colour
     */
    public ZubColor createHSL(double hue, double saturation, double lightness, String modelId, String swVersion) {
        createHSLColorNative(hue, saturation, lightness, NativeTools.StringToBytes(modelId),
                NativeTools.StringToBytes(swVersion));
        return this;
    }

    /**
     * Sets this colour from a chromaticity and a brightness for the light model; a colour made before is replaced.
     *
     * @param x x, 0 to 1
     * @param y y, 0 to 1
     * @param brightness brightness, 0 to 1 (0 is off)
     * @param modelId the light model's id (for example from its light configuration), which selects the gamut; null
     * for the catalogue's default light
     * @param swVersion the light's software version, or null
     * @return this colour
     */
    public ZubColor createXY(double x, double y, double brightness, String modelId, String swVersion) {
        createXYColorNative(x, y, brightness, NativeTools.StringToBytes(modelId), NativeTools.StringToBytes(swVersion));
        return this;
    }

    /**
     * Sets this colour from a colour temperature in kelvin and a brightness; a colour made before is replaced.
     *
     * @param kelvin the temperature, 1667 to 100000 kelvin
     * @param brightness brightness, 0 to 1 (0 is off)
     * @param modelId the light model's id (for example from its light configuration), which selects the gamut; null
     * for the catalogue's default light
     * @param swVersion the light's software version, or null
     * @return this colour
     */
    public ZubColor createCTKelvin(double kelvin, double brightness, String modelId, String swVersion) {
        createCTKelvinColorNative(kelvin, brightness, NativeTools.StringToBytes(modelId),
                NativeTools.StringToBytes(swVersion));
        return this;
    }

    /**
     * Sets this colour from a colour temperature in mired and a brightness; a colour made before is replaced.
     *
     * @param mired the temperature, 10 to 600 mired (one million divided by kelvin)
     * @param brightness brightness, 0 to 1 (0 is off)
     * @param modelId the light model's id (for example from its light configuration), which selects the gamut; null
     * for the catalogue's default light
     * @param swVersion the light's software version, or null
     * @return this colour
     */
    public ZubColor createCTMired(int mired, double brightness, String modelId, String swVersion) {
        createCTMiredColorNative(mired, brightness, NativeTools.StringToBytes(modelId),
                NativeTools.StringToBytes(swVersion));
        return this;
    }

    /**
     * The colour as RGB.
     *
     * @return channels 0 to 255; null without a native colour
     */
    public native RGB getRGB();

    /**
     * The colour as hue, saturation and value.
     *
     * @return components 0 to 1 (the hue a fraction of the circle); null without a native colour
     */
    public native HSV getHSV();

    /**
     * The colour as hue, saturation and lightness.
     *
     * @return components 0 to 1 (the hue a fraction of the circle); null without a native colour
     */
    public native HSL getHSL();

    /**
     * The colour's chromaticity within the light's gamut.
     *
     * @return x and y, 0 to 1; null without a native colour
     */
    public native XY getXY();

    /**
     * The colour temperature nearest to the colour.
     *
     * @return kelvin, 1667 to 100000; 0 without a native colour
     */
    public native double getCTKelvin();

    /**
     * The colour temperature nearest to the colour.
     *
     * @return mired (one million divided by kelvin); 600 for a colour not yet set, 0 without a native colour
     */
    public native int getCTMired();

    /**
     * The brightness.
     *
     * @return 0 to 1; 0 while off, for a chromaticity or temperature given without one, and without a native colour
     */
    public native double getBrightness();

    /**
     * Replaces the colour with an RGB one (the brightness goes with it).
     *
     * @param rgb channels 0 to 255; not null
     */
    public void setRGB(RGB rgb) {
        setRGBNative(rgb.red, rgb.green, rgb.blue);
    }

    /**
     * Replaces the colour with hue, saturation and value (the brightness goes with it).
     *
     * @param hsv components 0 to 1, the hue a fraction of the circle; not null
     */
    public void setHSV(HSV hsv) {
        setHSVNative(hsv.hue, hsv.saturation, hsv.value);
    }

    /**
     * Replaces the colour with hue, saturation and lightness (the brightness goes with it).
     *
     * @param hsl components 0 to 1, the hue a fraction of the circle; not null
     */
    public void setHSL(HSL hsl) {
        setHSLNative(hsl.hue, hsl.saturation, hsl.lightness);
    }

    /**
     * Replaces the colour with a chromaticity (the brightness goes with it: set it after).
     *
     * @param xy x and y, 0 to 1; not null
     */
    public void setXY(XY xy) {
        setXYNative(xy.x, xy.y);
    }

    /**
     * Replaces the colour with a colour temperature (the brightness goes with it: set it after).
     *
     * @param kelvin 1667 to 100000 kelvin
     */
    public void setCTKelvin(double kelvin) {
        setCTKelvinNative(kelvin);
    }

    /**
     * Replaces the colour with a colour temperature (the brightness goes with it: set it after).
     *
     * @param mired 10 to 600 mired
     */
    public void setCTMired(int mired) {
        setCTMiredNative(mired);
    }

    /**
     * Replaces only the brightness: the colour keeps its chromaticity and is dimmed or brightened to it.
     *
     * @param brightness 0 to 1; 0 or less is off
     */
    public void setBrightness(double brightness) {
        setBrightnessNative(brightness);
    }

    /**
     * Converts later values for the gamut of another light model; the colour already held is not moved.
     *
     * @param modelId the light model's id (for example from its light configuration), which selects the gamut; null
     * for the catalogue's default light
     * @param swVersion the light's software version, or null
     */
    public void configureModelAndVersion(String modelId, String swVersion) {
        configureModelAndVersionNative(NativeTools.StringToBytes(modelId), NativeTools.StringToBytes(swVersion));
    }

    /**
     * The chromaticity of each RGB colour within the light model's gamut.
     *
     * @param colors colours as 0xRRGGBB numbers
     * @param modelId the light model's id (for example from its light configuration), which selects the gamut; null
     * for the catalogue's default light
     * @param swVersion the light's software version, or null
     * @return two values per colour, x then y, each 0 to 1; null for null colors
     */
    public static double[] convertToXY(int[] colors, String modelId, String swVersion) {
        return convertToXYNative(colors, modelId, swVersion);
    }

    /**
     * The RGB colour of each chromaticity for the light model.
     *
     * @param xyPairs x and y values in turns, each 0 to 1; a trailing odd value is ignored
     * @param modelId the light model's id (for example from its light configuration), which selects the gamut; null
     * for the catalogue's default light
     * @param swVersion the light's software version, or null
     * @return one 0xRRGGBB number per pair; null for null xyPairs
     */
    public static int[] convertToRGBColors(double[] xyPairs, String modelId, String swVersion) {
        return convertToRGBColorsNative(xyPairs, modelId, swVersion);
    }

    /** Releases the native colour; later getters answer null or 0. A second call does nothing. */
    @Override
    public void close() {
        if (guard.release()) {
            destroyNative();
        }
    }

    private native void createRGBColorNative(int red, int green, int blue, byte[] modelId, byte[] swVersion);

    private native void createHSVColorNative(double hue, double saturation, double value, byte[] modelId,
            byte[] swVersion);

    private native void createHSLColorNative(double hue, double saturation, double lightness, byte[] modelId,
            byte[] swVersion);

    private native void createXYColorNative(double x, double y, double brightness, byte[] modelId, byte[] swVersion);

    private native void createCTKelvinColorNative(double kelvin, double brightness, byte[] modelId, byte[] swVersion);

    private native void createCTMiredColorNative(int mired, double brightness, byte[] modelId, byte[] swVersion);

    private native void setRGBNative(int red, int green, int blue);

    private native void setHSVNative(double hue, double saturation, double value);

    private native void setHSLNative(double hue, double saturation, double lightness);

    private native void setXYNative(double x, double y);

    private native void setCTKelvinNative(double kelvin);

    private native void setCTMiredNative(int mired);

    private native void setBrightnessNative(double brightness);

    private native void configureModelAndVersionNative(byte[] modelId, byte[] swVersion);

    private native void destroyNative();

    private static native double[] convertToXYNative(int[] colors, String modelId, String swVersion);

    private static native int[] convertToRGBColorsNative(double[] xyPairs, String modelId, String swVersion);
}
