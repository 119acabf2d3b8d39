package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The configuration of this kind of sensor. */
public class DaylightSensorConfiguration extends SensorConfiguration {
    private byte[] longitude;
    private byte[] latitude;
    private Integer sunriseOffset;
    private Integer sunsetOffset;
    private Boolean configured;

    public DaylightSensorConfiguration() {
    }

    @Override
    public int getTypeAsInt() {
        return 238;
    }

    public String getLongitude() {
        return NativeTools.BytesToString(longitude);
    }

    public void setLongitude(String longitude) {
        this.longitude = NativeTools.StringToBytes(longitude);
    }

    public String getLatitude() {
        return NativeTools.BytesToString(latitude);
    }

    public void setLatitude(String latitude) {
        this.latitude = NativeTools.StringToBytes(latitude);
    }

    public Integer getSunriseOffset() {
        return sunriseOffset;
    }

    public void setSunriseOffset(Integer sunriseOffset) {
        this.sunriseOffset = sunriseOffset;
    }

    public Integer getSunsetOffset() {
        return sunsetOffset;
    }

    public void setSunsetOffset(Integer sunsetOffset) {
        this.sunsetOffset = sunsetOffset;
    }

    public Boolean isConfigured() {
        return configured;
    }
}
