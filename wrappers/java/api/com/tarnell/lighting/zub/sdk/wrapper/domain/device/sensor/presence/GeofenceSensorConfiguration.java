package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The configuration of this kind of sensor. */
public class GeofenceSensorConfiguration extends SensorConfiguration {
    private Integer radius;
    private byte[] device;

    public GeofenceSensorConfiguration() {
    }

    @Override
    public int getTypeAsInt() {
        return 235;
    }

    public Integer getRadius() {
        return radius;
    }

    public void setRadius(Integer radius) {
        this.radius = radius;
    }

    public String getDevice() {
        return NativeTools.BytesToString(device);
    }

    public void setDevice(String device) {
        this.device = NativeTools.StringToBytes(device);
    }
}
