package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ModelObject;
import java.util.Date;

/**
 * The state a sensor reports: when it last changed. Each kind extends it with its own values and answers its sensor
 * kind in {@link #getTypeAsInt()}.
 */
public class SensorState extends ModelObject {
    private Date lastUpdated;

    /** A state with nothing reported. */
    public SensorState() {
    }

    /**
     * The kind of sensor this state belongs to, as the library numbers sensor kinds.
     *
     * @return 203 for the generic state; a family's own number for its state
     */
    public int getTypeAsInt() {
        return 203;
    }

    /**
     * When the sensor last reported.
     *
     * @return the time, or null
     */
    public Date getLastUpdated() {
        return lastUpdated == null ? null : new Date(lastUpdated.getTime());
    }
}
