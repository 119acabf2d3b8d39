package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The configuration of a geofence sensor; members the bridge did not report are null. */
public class GeofenceSensorConfiguration extends SensorConfiguration {
    private Integer radius;
    private byte[] device;

    /** A configuration with every member null. */
    public GeofenceSensorConfiguration() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 235
     */
    @Override
    public int getTypeAsInt() {
        return 235;
    }

    /**
     * The radius of the home area.
     *
     * @return metres, or null
     */
    public Integer getRadius() {
        return radius;
    }

    /**
     * Sets the radius of the home area.
     *
     * @param radius metres
     */
    public void setRadius(Integer radius) {
        this.radius = radius;
        edited();
    }

    /**
     * The device the geofence follows.
     *
     * @return its name, or null
     */
    public String getDevice() {
        return NativeTools.BytesToString(device);
    }

    /**
     * Sets the device the geofence follows.
     *
     * @param device its name
     */
    public void setDevice(String device) {
        this.device = NativeTools.StringToBytes(device);
        edited();
    }
}
