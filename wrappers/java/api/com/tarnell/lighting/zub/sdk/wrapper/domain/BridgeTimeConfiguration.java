package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern.TimePattern;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The time part of a bridge's configuration; members the bridge did not report are null. */
public class BridgeTimeConfiguration {
    private TimePattern utc;
    private TimePattern localTime;
    private byte[] timeZone;

    public BridgeTimeConfiguration() {
    }

    public TimePattern getUtc() {
        return utc;
    }

    public void setUtc(TimePattern utc) {
        this.utc = utc;
    }

    public TimePattern getLocalTime() {
        return localTime;
    }

    public String getTimeZone() {
        return NativeTools.BytesToString(timeZone);
    }

    public void setTimeZone(String timeZone) {
        this.timeZone = NativeTools.StringToBytes(timeZone);
    }
}
