package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The software versions a bridge reports: firmware, CLIP API and datastore. */
public class BridgeVersion {
    private final byte[] firmwareVersion;
    private final byte[] clipVersion;
    private final byte[] datastoreVersion;

    /**
     * Versions as the library hands them over (UTF-8 bytes).
     *
     * @param firmwareVersion the firmware version's bytes, or null
     * @param clipVersion the CLIP API version's bytes, or null
     * @param datastoreVersion the datastore version's bytes, or null
     */
    public BridgeVersion(byte[] firmwareVersion, byte[] clipVersion, byte[] datastoreVersion) {
        this.firmwareVersion = firmwareVersion;
        this.clipVersion = clipVersion;
        this.datastoreVersion = datastoreVersion;
    }

    /**
     * Versions.
     *
     * @param firmwareVersion the firmware version, such as "1940094000", or null
     * @param clipVersion the CLIP API version, such as "1.40.0", or null
     * @param datastoreVersion the datastore version, such as "83", or null
     */
    public BridgeVersion(String firmwareVersion, String clipVersion, String datastoreVersion) {
        this(NativeTools.StringToBytes(firmwareVersion), NativeTools.StringToBytes(clipVersion),
                NativeTools.StringToBytes(datastoreVersion));
    }

    /**
     * The firmware version ("swversion").
     *
     * @return the version, or null
     */
    public String getFirmwareVersion() {
        return NativeTools.BytesToString(firmwareVersion);
    }

    /**
     * The CLIP API version ("apiversion"), which decides what the bridge understands.
     *
     * @return the version, such as "1.40.0", or null
     */
    public String getClipVersion() {
        return NativeTools.BytesToString(clipVersion);
    }

    /**
     * The datastore version.
     *
     * @return the version, or null
     */
    public String getDatastoreVersion() {
        return NativeTools.BytesToString(datastoreVersion);
    }
}
