package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The software versions a bridge reports: firmware, CLIP API and datastore. */
public class BridgeVersion {
    private final byte[] firmwareVersion;
    private final byte[] clipVersion;
    private final byte[] datastoreVersion;

    public BridgeVersion(byte[] firmwareVersion, byte[] clipVersion, byte[] datastoreVersion) {
        this.firmwareVersion = firmwareVersion;
        this.clipVersion = clipVersion;
        this.datastoreVersion = datastoreVersion;
    }

    public BridgeVersion(String firmwareVersion, String clipVersion, String datastoreVersion) {
        this(NativeTools.StringToBytes(firmwareVersion), NativeTools.StringToBytes(clipVersion),
                NativeTools.StringToBytes(datastoreVersion));
    }

    public String getFirmwareVersion() {
        return NativeTools.BytesToString(firmwareVersion);
    }

    public String getClipVersion() {
        return NativeTools.BytesToString(clipVersion);
    }

    public String getDatastoreVersion() {
        return NativeTools.BytesToString(datastoreVersion);
    }
}
