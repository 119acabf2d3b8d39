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

    public DeviceSearchStatus() {
    }

    /** Null when the bridge did not say. */
    public Boolean getActive() {
        return active;
    }

    public Date getLastScan() {
        return lastScan == null ? null : new Date(lastScan.getTime());
    }

    /** A copy of the found devices, in the order the bridge listed them. */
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

        /** type: the device's kind, as the library numbers kinds. */
        public DeviceInfo(int type) {
            this.type = type;
        }

        public int getType() {
            return type;
        }

        public String getIdentifier() {
            return NativeTools.BytesToString(identifier);
        }

        public String getName() {
            return NativeTools.BytesToString(name);
        }
    }
}
