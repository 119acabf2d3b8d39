package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;

/** The state a presence sensor reports; members the bridge did not report are null. */
public class PresenceSensorState extends SensorState {
    private Boolean presence;

    /** A state with nothing reported. */
    public PresenceSensorState() {
    }

    /**
     * The kind of sensor it belongs to.
     *
     * @return 234
     */
    @Override
    public int getTypeAsInt() {
        return 234;
    }

    /**
     * Whether motion was detected recently.
     *
     * @return the flag, or null
     */
    public Boolean isPresence() {
        return presence;
    }

    /**
     * Sets the presence flag.
     *
     * @param presence the flag
     */
    public void setPresence(Boolean presence) {
        this.presence = presence;
        edited();
    }
}
