package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The geofence sensor state. */
public class GeofenceSensorState extends SensorState {
}
