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

    /**
     * A compound sensor, as the library makes them.
     *
     * @param compoundType its kind's number (256, or 257 for presence, light level and temperature in one)
     * @param sessionKey the bridge's session key
     */
    public CompoundSensor(int compoundType, long sessionKey) {
        super(sessionKey);
        this.compoundType = compoundType;
    }

    /**
     * The kind of device.
     *
     * @return the compound kind's number
     */
    @Override
    public int getTypeAsInt() {
        return compoundType;
    }

    /** Removes every member (as the library refreshes it). */
    public synchronized void clearSensors() {
        sensors.clear();
        edited();
    }

    /**
     * Adds a member (as the library refreshes it).
     *
     * @param sensor the member
     */
    public synchronized void addSensor(Sensor sensor) {
        sensors.add(sensor);
        edited();
    }

    /**
     * The members.
     *
     * @return a copy
     */
    public synchronized Sensor[] getSensorsArray() {
        return handOutAll(sensors.toArray(new Sensor[0]));
    }

    /**
     * The members.
     *
     * @return a copy
     */
    public synchronized List<Sensor> getSensors() {
        return handOutAll(new ArrayList<>(sensors));
    }
}
