package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state this kind of sensor reports. */
public class SwitchState extends SensorState {
    private int switchButtonEvent = -1;

    public SwitchState() {
    }

    @Override
    public int getTypeAsInt() {
        return 204;
    }

    /** The last button event's number; -1 when there is none. */
    public int getSwitchButtonEventAsInt() {
        return switchButtonEvent;
    }

    public void setSwitchButtonEventFromInt(int event) {
        this.switchButtonEvent = event;
    }
}
