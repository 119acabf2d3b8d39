package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightPoint;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Date;

/** A scene of a bridge: the states of its lights. Members the bridge did not report are null. */
public class Scene extends BridgeResource {
    private byte[] id;
    private byte[] name;
    private LightPoint[] lights;
    private Integer transitionTime;
    private Boolean isActive;
    private byte[] owner;
    private Boolean recycle;
    private Boolean locked;
    private Date lastUpdated;
    private byte[] picture;
    private SceneAppData appData;
    private Boolean storeLightState;
    private Integer version;

    public Scene(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 103;
    }

    public String getIdentifier() {
        return NativeTools.BytesToString(id);
    }

    public void setIdentifier(String identifier) {
        this.id = NativeTools.StringToBytes(identifier);
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }

    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
    }

    /** A copy of the scene's lights; null when the scene has none. */
    public synchronized LightPoint[] getLightsArray() {
        return lights == null ? null : lights.clone();
    }

    /** Replaces the lights (null: none; an empty array: an empty list). */
    public synchronized void setLightsArray(LightPoint[] lights) {
        this.lights = lights == null ? null : lights.clone();
    }

    synchronized void setLightsArrayInternal(LightPoint[] lights) {
        this.lights = lights;
    }

    public Integer getTransitionTime() {
        return transitionTime;
    }

    public void setTransitionTime(Integer transitionTime) {
        this.transitionTime = transitionTime;
    }

    public Boolean getIsActive() {
        return isActive;
    }

    public String getOwner() {
        return NativeTools.BytesToString(owner);
    }

    public Boolean getRecycle() {
        return recycle;
    }

    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
    }

    public Boolean getLocked() {
        return locked;
    }

    public Date getLastUpdated() {
        return lastUpdated == null ? null : new Date(lastUpdated.getTime());
    }

    public String getPicture() {
        return NativeTools.BytesToString(picture);
    }

    public SceneAppData getAppData() {
        return appData;
    }

    public void setAppData(SceneAppData appData) {
        this.appData = appData;
    }

    public Boolean getStoreLightState() {
        return storeLightState;
    }

    public void setStoreLightState(Boolean storeLightState) {
        this.storeLightState = storeLightState;
    }

    public Integer getVersion() {
        return version;
    }

    /** Asks the bridge for this scene again; this object is refreshed before the callback (may be null) runs. */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        fetchNative(type.getValue(), callback);
    }

    /** Recalls the scene on its lights; answered on the callback (may be null). */
    public void recall(BridgeConnectionType type, BridgeResponseCallback callback) {
        recallNative(type.getValue(), callback);
    }

    /** Refreshes this object from the library's model of the bridge. */
    public void sync() {
        syncNative();
    }

    /**
     * Puts the lights through the library's rules and, when identifier is not null, removes that light; the light
     * array is replaced by the result.
     */
    public void syncLightPoints(String identifier) {
        syncLightPointsNative(identifier);
    }

    private native void recallNative(int type, BridgeResponseCallback callback);

    private native void syncNative();

    private native void syncLightPointsNative(String identifier);

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
