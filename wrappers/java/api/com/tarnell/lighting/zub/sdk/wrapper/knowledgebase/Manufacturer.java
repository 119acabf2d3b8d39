package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The maker of a device model. */
public class Manufacturer {
    private final byte[] identifier;
    private final byte[] name;

    public Manufacturer(byte[] identifier, byte[] name) {
        this.identifier = identifier;
        this.name = name;
    }

    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }
}
