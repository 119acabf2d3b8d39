package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** An error the bridge answered: its CLIP type number (-1 when unset), address and description. */
public class ClipError extends ZubError {
    private final byte[] identifier;
    private final byte[] address;

    public ClipError(byte[] identifier, int type, byte[] address, byte[] description) {
        super(type, NativeTools.BytesToString(description));
        this.identifier = identifier;
        this.address = address;
    }

    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    public String getAddress() {
        return NativeTools.BytesToString(address);
    }
}
