package com.tarnell.lighting.zub.sdk.wrapper.utilities;

/**
 * A colour in the colour spaces the native library converts between, for the gamut of one light model.
 * The native colour lives from a create method until {@link #close} (or until the object is unreachable).
 * Not for use from two threads at once.
 */
public class ZubColor implements AutoCloseable {
    static {
        NativeLibrary.load();
    }

    /** The key of the native colour this object stands for. */
    private long sessionKey;
    private final NativeSessionGuard guard;

    public ZubColor() {
        sessionKey = SessionKeys.next();
        guard = new NativeSessionGuard(this, sessionKey);
    }

    public long getSessionKey() {
        return sessionKey;
    }

    /** Red, green and blue components, 0 to 255. */
    public static class RGB {
        public final int red;
        public final int green;
        public final int blue;

        public RGB(int red, int green, int blue) {
            this.red = red;
            this.green = green;
            this.blue = blue;
        }
    }

    /** Hue, saturation and value components. */
    public static class HSV {
        public final double hue;
        public final double saturation;
        public final double value;

        public HSV(double hue, double saturation, double value) {
            this.hue = hue;
            this.saturation = saturation;
            this.value = value;
        }
    }

    /** Hue, saturation and lightness components. */
    public static class HSL {
        public final double hue;
        public final double saturation;
        public final double lightness;

        public HSL(double hue, double saturation, double lightness) {
            this.hue = hue;
            this.saturation = saturation;
            this.lightness = lightness;
        }
    }

    /** CIE xy chromaticity coordinates. */
    public static class XY {
        public final double x;
        public final double y;

        public XY(double x, double y) {
            this.x = x;
            this.y = y;
        }
    }

    /** Sets this colour from RGB for the model (a colour made before is replaced). */
    public ZubColor createRGB(int red, int green, int blue, String modelId, String swVersion) {
        createRGBColorNative(red, green, blue, NativeTools.StringToBytes(modelId), NativeTools.StringToBytes(swVersion));
        return this;
    }

    public ZubColor createHSV(double hue, double saturation, double value, String modelId, String swVersion) {
        createHSVColorNative(hue, saturation, value, NativeTools.StringToBytes(modelId),
                NativeTools.StringToBytes(swVersion));
        return this;
    }

    public ZubColor createHSL(double hue, double saturation, double lightness, String modelId, String swVersion) {
        createHSLColorNative(hue, saturation, lightness, NativeTools.StringToBytes(modelId),
                NativeTools.StringToBytes(swVersion));
        return this;
    }

    public ZubColor createXY(double x, double y, double brightness, String modelId, String swVersion) {
        createXYColorNative(x, y, brightness, NativeTools.StringToBytes(modelId), NativeTools.StringToBytes(swVersion));
        return this;
    }

    public ZubColor createCTKelvin(double kelvin, double brightness, String modelId, String swVersion) {
        createCTKelvinColorNative(kelvin, brightness, NativeTools.StringToBytes(modelId),
                NativeTools.StringToBytes(swVersion));
        return this;
    }

    public ZubColor createCTMired(int mired, double brightness, String modelId, String swVersion) {
        createCTMiredColorNative(mired, brightness, NativeTools.StringToBytes(modelId),
                NativeTools.StringToBytes(swVersion));
        return this;
    }

    public native RGB getRGB();

    public native HSV getHSV();

    public native HSL getHSL();

    public native XY getXY();

    public native double getCTKelvin();

    public native int getCTMired();

    public native double getBrightness();

    public void setRGB(RGB rgb) {
        setRGBNative(rgb.red, rgb.green, rgb.blue);
    }

    public void setHSV(HSV hsv) {
        setHSVNative(hsv.hue, hsv.saturation, hsv.value);
    }

    public void setHSL(HSL hsl) {
        setHSLNative(hsl.hue, hsl.saturation, hsl.lightness);
    }

    public void setXY(XY xy) {
        setXYNative(xy.x, xy.y);
    }

    public void setCTKelvin(double kelvin) {
        setCTKelvinNative(kelvin);
    }

    public void setCTMired(int mired) {
        setCTMiredNative(mired);
    }

    public void setBrightness(double brightness) {
        setBrightnessNative(brightness);
    }

    /** Converts later values for the gamut of another light model. */
    public void configureModelAndVersion(String modelId, String swVersion) {
        configureModelAndVersionNative(NativeTools.StringToBytes(modelId), NativeTools.StringToBytes(swVersion));
    }

    /** The xy pair of each 0xRRGGBB colour for the model: two values per colour; null for null. */
    public static double[] convertToXY(int[] colors, String modelId, String swVersion) {
        return convertToXYNative(colors, modelId, swVersion);
    }

    /** The 0xRRGGBB colour of each xy pair for the model; a trailing odd value is ignored; null for null. */
    public static int[] convertToRGBColors(double[] xyPairs, String modelId, String swVersion) {
        return convertToRGBColorsNative(xyPairs, modelId, swVersion);
    }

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
