package com.tarnell.lighting.zub.sdk.wrapper.domain.device.light;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Group;
import java.util.ArrayList;
import java.util.List;

/**
 * One light source of a luminaire: its light points. A refresh replaces the list of lights under this object's lock;
 * readers get copies.
 */
public class LightSource extends LightPoint {
    private boolean complete;
    private int updateMode;
    private Group group;
    private List<LightPoint> lights;

    public LightSource(long sessionKey, byte[] identifier, byte[] luminaireIdentifier) {
        super(sessionKey, identifier, 0);
        this.mslIdentifier = luminaireIdentifier;
    }

    @Override
    public int getTypeAsInt() {
        return 252;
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

    public void setLightType(int lightType) {
        this.lightType = lightType;
    }

    public Group getGroup() {
        return group;
    }

    public synchronized void addLightPoint(LightPoint light) {
        List<LightPoint> grown = lights == null ? new ArrayList<>() : new ArrayList<>(lights);
        grown.add(light);
        lights = grown;
    }

    public synchronized List<LightPoint> getLights() {
        return lights == null ? new ArrayList<>() : new ArrayList<>(lights);
    }
}
