package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The home-automation pairing part of a bridge's configuration; only set to ask for a reset. */
public class BridgeHomekitAttributes {
    private Boolean resetPairing;

    public BridgeHomekitAttributes() {
    }

    public Boolean getResetPairing() {
        return resetPairing;
    }

    public void setResetPairing(Boolean resetPairing) {
        this.resetPairing = resetPairing;
    }
}
