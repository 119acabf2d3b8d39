package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightPoint;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Date;

/**
 * A scene of a bridge: the states it gives its lights, shown with {@link #recall}. Members the bridge did not
 * report are null; create and change scenes with the bridge's resource operations.
 */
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

    /**
     * A scene of a bridge, with every member null.
     *
     * @param sessionKey the key of the bridge the scene belongs to (the bridge's {@code getSessionKey()}); 0 for none
     */
    public Scene(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 103
     */
    @Override
    public int getDomainType() {
        return 103;
    }

    /**
     * The scene's identifier on the bridge (16 characters).
     *
     * @return the identifier, or null for a scene not yet created
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(id);
    }

    /**
     * Sets the identifier of the scene to change, recall or delete.
     *
     * @param identifier the identifier on the bridge
     */
    public void setIdentifier(String identifier) {
        this.id = NativeTools.StringToBytes(identifier);
        edited();
    }

    /**
     * The scene's name.
     *
     * @return the name (1 to 32 characters), or null
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }

    /**
     * Sets the name.
     *
     * @param name the name, 1 to 32 characters
     */
    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
        edited();
    }

    /**
     * The scene's lights, each with the state the scene gives it (when the bridge reported the states).
     *
     * @return a copy, or null when the scene has none
     */
    public synchronized LightPoint[] getLightsArray() {
        return handOutAll(lights == null ? null : lights.clone());
    }

    /**
     * Replaces the lights of the scene; each light's state is the state the scene stores for it.
     *
     * @param lights the lights; null for none, an empty array for an empty list
     */
    public synchronized void setLightsArray(LightPoint[] lights) {
        this.lights = lights == null ? null : lights.clone();
        edited();
    }

    synchronized void setLightsArrayInternal(LightPoint[] lights) {
        this.lights = lights;
    }

    /**
     * The duration of the change when the scene is recalled.
     *
     * @return steps of 100 milliseconds, or null
     */
    public Integer getTransitionTime() {
        return transitionTime;
    }

    /**
     * Sets the duration of the change when the scene is recalled.
     *
     * @param transitionTime steps of 100 milliseconds (4 is 400 ms)
     */
    public void setTransitionTime(Integer transitionTime) {
        this.transitionTime = transitionTime;
        edited();
    }

    /**
     * Whether the scene is active (reported by the bridge).
     *
     * @return the flag, or null
     */
    public Boolean getIsActive() {
        return isActive;
    }

    /**
     * The user name of the whitelist entry that created the scene.
     *
     * @return the user name, or null
     */
    public String getOwner() {
        return NativeTools.BytesToString(owner);
    }

    /**
     * Whether the bridge may delete the scene to make room.
     *
     * @return the flag, or null
     */
    public Boolean getRecycle() {
        return recycle;
    }

    /**
     * Sets whether the bridge may delete the scene to make room.
     *
     * @param recycle the flag
     */
    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
        edited();
    }

    /**
     * Whether a rule or schedule uses the scene, so it cannot be deleted.
     *
     * @return the flag, or null
     */
    public Boolean getLocked() {
        return locked;
    }

    /**
     * When the scene last changed.
     *
     * @return the time, or null
     */
    public Date getLastUpdated() {
        return lastUpdated == null ? null : new Date(lastUpdated.getTime());
    }

    /**
     * The scene's picture reference.
     *
     * @return the text, or null
     */
    public String getPicture() {
        return NativeTools.BytesToString(picture);
    }

    /**
     * The application's own data stored with the scene.
     *
     * @return the data, or null
     */
    public SceneAppData getAppData() {
        return appData;
    }

    /**
     * Sets the application's own data.
     *
     * @param appData the data
     */
    public void setAppData(SceneAppData appData) {
        this.appData = appData;
        edited();
    }

    /**
     * Whether the lights' present states are stored in the scene when it is created or changed.
     *
     * @return the flag, or null
     */
    public Boolean getStoreLightState() {
        return storeLightState;
    }

    /**
     * Sets whether the lights' present states are stored in the scene.
     *
     * @param storeLightState true to store the present states
     */
    public void setStoreLightState(Boolean storeLightState) {
        this.storeLightState = storeLightState;
        edited();
    }

    /**
     * The scene's format version on the bridge.
     *
     * @return the version, or null
     */
    public Integer getVersion() {
        return version;
    }

    /**
     * Asks the bridge for this scene again (with its light states); this object is refreshed in place before the
     * callback runs, which a bridge state counts as an edit of it.
     *
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread, after this object was refreshed; may be null
     */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        edited();
        fetchNative(type.getValue(), callback);
    }

    /**
     * Shows the scene on its lights (through the group of all lights).
     *
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread; may be null
     */
    public void recall(BridgeConnectionType type, BridgeResponseCallback callback) {
        recallNative(type.getValue(), callback);
    }

    /**
     * Refreshes this object in place from the library's model of the bridge; nothing is sent. A bridge state
     * counts that as an edit of this object (see {@link com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState}).
     */
    public void sync() {
        edited();
        syncNative();
    }

    /**
     * Puts the lights through the library's rules (a compound light stands for its members) and removes a light;
     * the light array is replaced by the result.
     *
     * @param identifier the light to remove, or null to remove none
     */
    public void syncLightPoints(String identifier) {
        edited();
        syncLightPointsNative(identifier);
    }

    private native void recallNative(int type, BridgeResponseCallback callback);

    private native void syncNative();

    private native void syncLightPointsNative(String identifier);

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
