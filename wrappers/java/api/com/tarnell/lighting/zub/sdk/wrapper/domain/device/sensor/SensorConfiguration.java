package com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ModelObject;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * The configuration of a sensor: the members every sensor kind has. Each kind extends it with its own members and
 * answers its sensor kind in {@link #getTypeAsInt()}. Members the bridge only reports have no setter.
 */
public class SensorConfiguration extends ModelObject {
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

    /** A configuration with every member null. */
    public SensorConfiguration() {
    }

    /**
     * The kind of sensor this configuration belongs to, as the library numbers sensor kinds.
     *
     * @return 203 for the generic configuration; a family's own number for its configuration
     */
    public int getTypeAsInt() {
        return 203;
    }

    /**
     * The sensor's name.
     *
     * @return the name (1 to 32 characters), or null
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }

    /**
     * Sets the name.
     *
     * @param name the name, 1 to 32 characters
     */
    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
        edited();
    }

    /**
     * The sensor's model id.
     *
     * @return the model id, or null
     */
    public String getModelIdentifier() {
        return NativeTools.BytesToString(modelIdentifier);
    }

    /**
     * The sensor's software version.
     *
     * @return the version, or null
     */
    public String getSwVersion() {
        return NativeTools.BytesToString(swVersion);
    }

    /**
     * The sensor's manufacturer.
     *
     * @return the name, or null
     */
    public String getManufacturerName() {
        return NativeTools.BytesToString(manufacturerName);
    }

    /**
     * The sensor's unique id.
     *
     * @return the id, or null
     */
    public String getUniqueId() {
        return NativeTools.BytesToString(uniqueId);
    }

    /**
     * Whether the bridge may delete the sensor once no resource uses it.
     *
     * @return the flag, or null
     */
    public Boolean isRecycle() {
        return recycle;
    }

    /**
     * Sets whether the bridge may delete the sensor once no resource uses it.
     *
     * @param recycle the flag
     */
    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
        edited();
    }

    /**
     * Whether the sensor is on (an off sensor reports nothing).
     *
     * @return the flag, or null
     */
    public Boolean isOn() {
        return on;
    }

    /**
     * Turns the sensor on or off.
     *
     * @param on true for on
     */
    public void setOn(Boolean on) {
        this.on = on;
        edited();
    }

    /**
     * Whether the bridge can reach the sensor.
     *
     * @return the flag, or null
     */
    public Boolean isReachable() {
        return reachable;
    }

    /**
     * The battery's charge.
     *
     * @return 0 to 100 percent, or null
     */
    public Integer getBattery() {
        return battery;
    }

    /**
     * Whether the sensor is in its test mode (reporting faster).
     *
     * @return the flag, or null
     */
    public Boolean isUsertest() {
        return usertest;
    }

    /**
     * Turns the test mode on or off.
     *
     * @param usertest true for on
     */
    public void setUsertest(Boolean usertest) {
        this.usertest = usertest;
        edited();
    }

    /**
     * The URL a software sensor links to.
     *
     * @return the URL, or null
     */
    public String getUrl() {
        return NativeTools.BytesToString(url);
    }

    /**
     * Sets the URL of a software sensor.
     *
     * @param url the URL
     */
    public void setUrl(String url) {
        this.url = NativeTools.StringToBytes(url);
        edited();
    }

    /**
     * Whether the sensor's LED shows its detections.
     *
     * @return the flag, or null
     */
    public Boolean isLedIndication() {
        return ledIndication;
    }

    /**
     * Turns the LED indication on or off.
     *
     * @param ledIndication true for on
     */
    public void setLedIndication(Boolean ledIndication) {
        this.ledIndication = ledIndication;
        edited();
    }

    /**
     * The alert's number (as {@link com.tarnell.lighting.zub.sdk.wrapper.domain.clip.Alert}).
     *
     * @return the number, -1 when there is none
     */
    public int getAlertAsInt() {
        return alert;
    }

    /**
     * Sets the alert by number.
     *
     * @param alert the number, -1 for none
     */
    public void setAlertFromInt(int alert) {
        this.alert = alert;
        edited();
    }

    /**
     * The configuration members the bridge has not applied yet (a battery sensor takes them when it wakes).
     *
     * @return a copy of the names, or null when the bridge reported none
     */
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

    /**
     * Sets the pending names.
     *
     * @param names the names, or null
     */
    public void setPending(String[] names) {
        byte[][] bytes = null;
        if (names != null) {
            bytes = new byte[names.length][];
            for (int i = 0; i < names.length; i++) {
                bytes[i] = NativeTools.StringToBytes(names[i]);
            }
        }
        pending = bytes;
        edited();
    }
}
