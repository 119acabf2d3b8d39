package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** An error the bridge answered: its CLIP type number (-1 when unset), address and description. */
public class ClipError extends ZubError {
    private final byte[] identifier;
    private final byte[] address;

    /**
     * An error the bridge answered.
     *
     * @param identifier the identifier of the resource it concerns, as bytes, or null
     * @param type the CLIP error type (1 unauthorized user, 3 resource not available, 101 link button not pressed,
     *        201 parameter not modifiable, 901 internal error or busy, ...), -1 when unset
     * @param address the address it concerns (such as "/lights/1/state/bri"), as bytes, or null
     * @param description the bridge's description, as bytes, or null
     */
    public ClipError(byte[] identifier, int type, byte[] address, byte[] description) {
        super(type, NativeTools.BytesToString(description));
        this.identifier = identifier;
        this.address = address;
    }

    /**
     * The identifier of the resource the error concerns.
     *
     * @return the identifier, or null
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * The address the error concerns, starting with "/", such as "/lights/1/state/bri".
     *
     * @return the address, or null
     */
    public String getAddress() {
        return NativeTools.BytesToString(address);
    }
}
