package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern.TimePattern;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The time part of a bridge's configuration; members the bridge did not report are null. */
public class BridgeTimeConfiguration extends ModelObject {
    private TimePattern utc;
    private TimePattern localTime;
    private byte[] timeZone;

    /** Settings with every member null. */
    public BridgeTimeConfiguration() {
    }

    /**
     * The bridge's time in UTC, when it was read.
     *
     * @return an absolute time, or null
     */
    public TimePattern getUtc() {
        return utc;
    }

    /**
     * Sets the bridge's UTC time (a bridge that reaches the internet sets it itself).
     *
     * @param utc an absolute time
     */
    public void setUtc(TimePattern utc) {
        this.utc = utc;
        edited();
    }

    /**
     * The bridge's local time, when it was read (reported, never sent).
     *
     * @return an absolute time, or null
     */
    public TimePattern getLocalTime() {
        return localTime;
    }

    /**
     * The bridge's time zone.
     *
     * @return a name such as "Europe/Amsterdam", or null
     */
    public String getTimeZone() {
        return NativeTools.BytesToString(timeZone);
    }

    /**
     * Sets the time zone.
     *
     * @param timeZone a name the bridge lists in its time zones, such as "Europe/Amsterdam"
     */
    public void setTimeZone(String timeZone) {
        this.timeZone = NativeTools.StringToBytes(timeZone);
        edited();
    }
}
