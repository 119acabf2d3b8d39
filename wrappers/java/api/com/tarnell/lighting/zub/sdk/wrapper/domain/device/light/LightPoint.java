package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.knowledgebase.LightInfo;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** A light of a bridge; inside a luminaire it names its light source and luminaire. */
public class LightPoint extends Device {
    protected final long sessionKey;
    protected int lightType;
    protected byte[] lsIdentifier;
    protected byte[] mslIdentifier;
    private LightState state;
    private LightInfo info;
    private LightConfiguration config;

    public LightPoint(long sessionKey, byte[] identifier, int lightType) {
        this.sessionKey = sessionKey;
        this.identifier = identifier;
        this.lightType = lightType;
    }

    public long getSessionKey() {
        return sessionKey;
    }

    @Override
    public int getTypeAsInt() {
        return 202;
    }

    public int getLightType() {
        return lightType;
    }

    /** The light source this light belongs to; null when it is not part of one. */
    public String getLightSourceIdentifier() {
        return NativeTools.BytesToString(lsIdentifier);
    }

    public String getLuminaireIdentifier() {
        return NativeTools.BytesToString(mslIdentifier);
    }

    public LightState getLightState() {
        return state;
    }

    public LightInfo getInfo() {
        return info;
    }

    public LightConfiguration getLightConfiguration() {
        return config;
    }
}
