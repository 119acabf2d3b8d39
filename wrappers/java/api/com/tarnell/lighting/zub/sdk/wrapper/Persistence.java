package com.tarnell.lighting.zub.sdk.wrapper;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** Where the library keeps its files; set once, before anything is stored. */
public final class Persistence {
    static {
        NativeLibrary.load();
    }

    private Persistence() {
    }

    /** The storage folder; "" before it is set. */
    public static native String getStorageLocation();

    /** Sets the storage folder and the device id that keys the stored data; only the first success counts. */
    public static ReturnCode setStorageLocation(String location, String deviceId) {
        return NativeTools.resolveReturnCode(setStorageLocationNative(location, deviceId));
    }

    private static native int setStorageLocationNative(String location, String deviceId);
}
