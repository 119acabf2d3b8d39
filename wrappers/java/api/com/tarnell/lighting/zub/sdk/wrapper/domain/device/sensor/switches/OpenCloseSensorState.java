package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state a open-close sensor reports; members the bridge did not report are null. */
public class OpenCloseSensorState extends SensorState {
    private Boolean open;

    /** A state with nothing reported. */
    public OpenCloseSensorState() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 231
     */
    @Override
    public int getTypeAsInt() {
        return 231;
    }

    /**
     * Whether the door or window is open.
     *
     * @return the flag, or null
     */
    public Boolean isOpen() {
        return open;
    }

    /**
     * Sets whether it is open.
     *
     * @param open the flag
     */
    public void setOpen(Boolean open) {
        this.open = open;
        edited();
    }
}
