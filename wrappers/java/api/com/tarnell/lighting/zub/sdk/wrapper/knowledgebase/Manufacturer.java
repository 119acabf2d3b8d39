package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** The maker of a device model. */
public class Manufacturer {
    private final byte[] identifier;
    private final byte[] name;

    /**
     * A maker, as the library makes it.
     *
     * @param identifier its identifier, as UTF-8 bytes
     * @param name its name, as UTF-8 bytes
     */
    public Manufacturer(byte[] identifier, byte[] name) {
        this.identifier = identifier;
        this.name = name;
    }

    /**
     * The maker's identifier in the catalogue.
     *
     * @return the identifier
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * The maker's name.
     *
     * @return the name
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }
}
