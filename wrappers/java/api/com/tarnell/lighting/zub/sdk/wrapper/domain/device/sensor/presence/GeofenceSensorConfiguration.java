package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;

/** The geofence sensor configuration. */
public class GeofenceSensorConfiguration extends SensorConfiguration {
}
