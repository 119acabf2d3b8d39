package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The device search status. */
public class DeviceSearchStatus {

    /** One device the search found. */
    public class DeviceInfo {
        private final int index;

        public DeviceInfo(int index) {
            this.index = index;
        }

        public int getIndex() {
            return index;
        }
    }
}
