package com.tarnell.lighting.zub.sdk.wrapper;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * Where the library keeps its files (encrypted databases of user names, tokens, bridge states, known bridges
 * and the device catalogue, and the file log), and the device id that keys their encryption. Set it once per
 * process, before anything is stored: opening a database without it ends the process.
 */
public final class Persistence {
    static {
        NativeLibrary.load();
    }

    private Persistence() {
    }

    /**
     * The storage folder.
     *
     * @return the folder; "" before it is set
     */
    public static native String getStorageLocation();

    /**
     * Sets the storage folder and the device id that keys the stored data; only the first success counts. The
     * device id is key material: it is never logged.
     *
     * @param location an existing folder, or ":memory:" to keep everything in memory for this process
     * @param deviceId an id of this device, the same on every run (another id cannot read what was stored)
     * @return {@link ReturnCode#SUCCESS}; {@link ReturnCode#NULL_PARAMETER} for a null or empty location or a
     *         null id; {@link ReturnCode#NOT_ALLOWED} once a location was set
     */
    public static ReturnCode setStorageLocation(String location, String deviceId) {
        return NativeTools.resolveReturnCode(setStorageLocationNative(location, deviceId));
    }

    private static native int setStorageLocationNative(String location, String deviceId);
}
