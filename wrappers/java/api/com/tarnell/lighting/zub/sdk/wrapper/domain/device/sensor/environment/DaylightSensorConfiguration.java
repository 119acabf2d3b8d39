package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The configuration of a daylight sensor; members the bridge did not report are null. */
public class DaylightSensorConfiguration extends SensorConfiguration {
    private byte[] longitude;
    private byte[] latitude;
    private Integer sunriseOffset;
    private Integer sunsetOffset;
    private Boolean configured;

    /** A configuration with every member null. */
    public DaylightSensorConfiguration() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 238
     */
    @Override
    public int getTypeAsInt() {
        return 238;
    }

    /**
     * The bridge's longitude, as the bridge takes it (such as "004.8970E").
     *
     * @return the text, or null (the bridge does not report it back)
     */
    public String getLongitude() {
        return NativeTools.BytesToString(longitude);
    }

    /**
     * Sets the longitude.
     *
     * @param longitude degrees with a direction, such as "004.8970E"
     */
    public void setLongitude(String longitude) {
        this.longitude = NativeTools.StringToBytes(longitude);
        edited();
    }

    /**
     * The bridge's latitude, as the bridge takes it (such as "52.3731N").
     *
     * @return the text, or null (the bridge does not report it back)
     */
    public String getLatitude() {
        return NativeTools.BytesToString(latitude);
    }

    /**
     * Sets the latitude.
     *
     * @param latitude degrees with a direction, such as "52.3731N"
     */
    public void setLatitude(String latitude) {
        this.latitude = NativeTools.StringToBytes(latitude);
        edited();
    }

    /**
     * Minutes added to sunrise before daylight starts.
     *
     * @return -120 to 120 minutes, or null
     */
    public Integer getSunriseOffset() {
        return sunriseOffset;
    }

    /**
     * Sets the sunrise offset.
     *
     * @param sunriseOffset -120 to 120 minutes
     */
    public void setSunriseOffset(Integer sunriseOffset) {
        this.sunriseOffset = sunriseOffset;
        edited();
    }

    /**
     * Minutes added to sunset before daylight ends.
     *
     * @return -120 to 120 minutes, or null
     */
    public Integer getSunsetOffset() {
        return sunsetOffset;
    }

    /**
     * Sets the sunset offset.
     *
     * @param sunsetOffset -120 to 120 minutes
     */
    public void setSunsetOffset(Integer sunsetOffset) {
        this.sunsetOffset = sunsetOffset;
        edited();
    }

    /**
     * Whether the location is set.
     *
     * @return the flag, or null
     */
    public Boolean isConfigured() {
        return configured;
    }
}
