package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state a switch sensor reports; members the bridge did not report are null. */
public class SwitchState extends SensorState {
    private int switchButtonEvent = -1;

    /** A state with nothing reported. */
    public SwitchState() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 204
     */
    @Override
    public int getTypeAsInt() {
        return 204;
    }

    /**
     * The last button event: the button number times 1000 plus the event (0 pressed, 1 held, 2 released after a
     * short press, 3 released after a long press), such as 1002.
     *
     * @return the event's number, -1 when there is none
     */
    public int getSwitchButtonEventAsInt() {
        return switchButtonEvent;
    }

    /**
     * Sets the last button event.
     *
     * @param event the event's number, -1 for none
     */
    public void setSwitchButtonEventFromInt(int event) {
        this.switchButtonEvent = event;
        edited();
    }
}
