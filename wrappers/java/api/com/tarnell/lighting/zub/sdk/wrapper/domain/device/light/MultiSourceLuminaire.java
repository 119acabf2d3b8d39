package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Group;
import java.util.ArrayList;
import java.util.List;

/**
 * A luminaire made of several light sources. A refresh replaces the list of light sources under this object's lock;
 * readers get copies.
 */
public class MultiSourceLuminaire extends Device {
    private final long sessionKey;
    private boolean complete;
    private int updateMode;
    private int lightType;
    private LightConfiguration config;
    private Group group;
    private List<LightSource> lightSources;

    public MultiSourceLuminaire(long sessionKey, byte[] identifier) {
        this.sessionKey = sessionKey;
        this.identifier = identifier;
    }

    public long getSessionKey() {
        return sessionKey;
    }

    @Override
    public int getTypeAsInt() {
        return 251;
    }

    @Override
    public boolean isOfType(int type) {
        return type == 202 || super.isOfType(type);
    }

    public boolean isComplete() {
        return complete;
    }

    public int getUpdateModeAsInt() {
        return updateMode;
    }

    public void setUpdateModeFromInt(int updateMode) {
        this.updateMode = updateMode;
    }

    public int getLightType() {
        return lightType;
    }

    public void setLightType(int lightType) {
        this.lightType = lightType;
    }

    public LightConfiguration getLightConfiguration() {
        return config;
    }

    public Group getGroup() {
        return group;
    }

    public synchronized void addLightSource(LightSource source) {
        List<LightSource> grown = lightSources == null ? new ArrayList<>() : new ArrayList<>(lightSources);
        grown.add(source);
        lightSources = grown;
    }

    public synchronized List<LightSource> getLightSources() {
        return lightSources == null ? new ArrayList<>() : new ArrayList<>(lightSources);
    }
}
