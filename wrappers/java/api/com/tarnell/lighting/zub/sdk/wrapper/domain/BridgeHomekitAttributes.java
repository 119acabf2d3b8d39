package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The home-automation pairing part of a bridge's configuration; only set to ask for a reset. */
public class BridgeHomekitAttributes extends ModelObject {
    private Boolean resetPairing;

    /** Attributes with the reset flag null. */
    public BridgeHomekitAttributes() {
    }

    /**
     * Whether a reset of the home-automation pairing is asked for.
     *
     * @return the flag, or null
     */
    public Boolean getResetPairing() {
        return resetPairing;
    }

    /**
     * Asks for a reset of the home-automation pairing.
     *
     * @param resetPairing true to reset
     */
    public void setResetPairing(Boolean resetPairing) {
        this.resetPairing = resetPairing;
        edited();
    }
}
