package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;

/** The geofence sensor. */
public class GeofenceSensor extends Sensor {
}
