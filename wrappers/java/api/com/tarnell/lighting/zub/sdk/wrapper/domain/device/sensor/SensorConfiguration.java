package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * The configuration of a sensor: the members every sensor kind has. Each kind extends it with its own members and
 * answers its sensor kind in {@link #getTypeAsInt()}. Members the bridge only reports have no setter.
 */
public class SensorConfiguration {
    private byte[] name;
    private byte[] modelIdentifier;
    private byte[] swVersion;
    private byte[] manufacturerName;
    private byte[] uniqueId;
    private Boolean recycle;
    private Boolean on;
    private Boolean reachable;
    private Integer battery;
    private Boolean usertest;
    private byte[] url;
    private Boolean ledIndication;
    private int alert = -1;
    private byte[][] pending;

    public SensorConfiguration() {
    }

    /** The kind of sensor this configuration belongs to, as the library numbers sensor kinds. */
    public int getTypeAsInt() {
        return 203;
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }

    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
    }

    public String getModelIdentifier() {
        return NativeTools.BytesToString(modelIdentifier);
    }

    public String getSwVersion() {
        return NativeTools.BytesToString(swVersion);
    }

    public String getManufacturerName() {
        return NativeTools.BytesToString(manufacturerName);
    }

    public String getUniqueId() {
        return NativeTools.BytesToString(uniqueId);
    }

    public Boolean isRecycle() {
        return recycle;
    }

    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
    }

    public Boolean isOn() {
        return on;
    }

    public void setOn(Boolean on) {
        this.on = on;
    }

    public Boolean isReachable() {
        return reachable;
    }

    public Integer getBattery() {
        return battery;
    }

    public Boolean isUsertest() {
        return usertest;
    }

    public void setUsertest(Boolean usertest) {
        this.usertest = usertest;
    }

    public String getUrl() {
        return NativeTools.BytesToString(url);
    }

    public void setUrl(String url) {
        this.url = NativeTools.StringToBytes(url);
    }

    public Boolean isLedIndication() {
        return ledIndication;
    }

    public void setLedIndication(Boolean ledIndication) {
        this.ledIndication = ledIndication;
    }

    /** The alert number; -1 when there is none. */
    public int getAlertAsInt() {
        return alert;
    }

    public void setAlertFromInt(int alert) {
        this.alert = alert;
    }

    /** The configuration members the bridge has not applied yet; null when it reported none. */
    public String[] getPending() {
        if (pending == null) {
            return null;
        }
        String[] names = new String[pending.length];
        for (int i = 0; i < pending.length; i++) {
            names[i] = NativeTools.BytesToString(pending[i]);
        }
        return names;
    }

    public void setPending(String[] names) {
        if (names == null) {
            pending = null;
            return;
        }
        byte[][] bytes = new byte[names.length][];
        for (int i = 0; i < names.length; i++) {
            bytes[i] = NativeTools.StringToBytes(names[i]);
        }
        pending = bytes;
    }
}
