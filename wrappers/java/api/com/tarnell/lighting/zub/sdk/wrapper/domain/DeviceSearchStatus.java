package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.Date;
import java.util.List;

/** Where a search for new devices stands and what it has found so far. */
public class DeviceSearchStatus {
    private Boolean active;
    private Date lastScan;
    private final List<DeviceInfo> foundDevices = new ArrayList<>();

    /** A status with nothing reported. */
    public DeviceSearchStatus() {
    }

    /**
     * Whether the search is still under way.
     *
     * @return the flag, or null when the bridge did not say
     */
    public Boolean getActive() {
        return active;
    }

    /**
     * When the bridge last searched.
     *
     * @return a copy of the time, or null
     */
    public Date getLastScan() {
        return lastScan == null ? null : new Date(lastScan.getTime());
    }

    /**
     * The devices the search found.
     *
     * @return a copy, in the order the bridge listed them
     */
    public synchronized List<DeviceInfo> getFoundDevices() {
        return new ArrayList<>(foundDevices);
    }

    synchronized void addFoundDeviceInfo(DeviceInfo info) {
        if (info != null) {
            foundDevices.add(info);
        }
    }

    /** One device the search found. */
    public class DeviceInfo {
        private final int type;
        private byte[] identifier;
        private byte[] name;

        /**
         * A found device.
         *
         * @param type the device's kind, as the library numbers kinds (202 light, 203 sensor)
         */
        public DeviceInfo(int type) {
            this.type = type;
        }

        /**
         * The device's kind.
         *
         * @return 202 for a light, 203 for a sensor
         */
        public int getType() {
            return type;
        }

        /**
         * The device's identifier on the bridge.
         *
         * @return the identifier, or null
         */
        public String getIdentifier() {
            return NativeTools.BytesToString(identifier);
        }

        /**
         * The device's name.
         *
         * @return the name, or null
         */
        public String getName() {
            return NativeTools.BytesToString(name);
        }
    }
}
