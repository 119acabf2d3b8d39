package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor;

import java.util.ArrayList;
import java.util.List;

/**
 * One physical sensor the bridge shows as several: its member sensors. A refresh replaces the members under this
 * object's lock, so readers get whole lists, as copies.
 */
public class CompoundSensor extends Sensor {
    private final int compoundType;
    private final List<Sensor> sensors = new ArrayList<>();

    public CompoundSensor(int compoundType, long sessionKey) {
        super(sessionKey);
        this.compoundType = compoundType;
    }

    @Override
    public int getTypeAsInt() {
        return compoundType;
    }

    public synchronized void clearSensors() {
        sensors.clear();
    }

    public synchronized void addSensor(Sensor sensor) {
        sensors.add(sensor);
    }

    public synchronized Sensor[] getSensorsArray() {
        return sensors.toArray(new Sensor[0]);
    }

    public synchronized List<Sensor> getSensors() {
        return new ArrayList<>(sensors);
    }
}
