package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Date;

/**
 * An application the bridge admitted (paired). Its identifier is the application's user name, a secret that
 * gives full control of the bridge: do not show or log it.
 */
public class WhitelistEntry extends BridgeResource {
    private byte[] identifier;
    private byte[] name;
    private byte[] appName;
    private byte[] deviceName;
    private Date created;
    private Date lastUsed;

    /**
     * An entry of a bridge, with every member null.
     *
     * @param sessionKey the key of the bridge the entry belongs to (the bridge's {@code getSessionKey()}); 0 for none
     */
    public WhitelistEntry(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 101
     */
    @Override
    public int getDomainType() {
        return 101;
    }

    /**
     * The application's user name: a secret.
     *
     * @return the user name, or null
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * The name the application paired under: "application#device".
     *
     * @return the name, or null
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }

    /**
     * The application part of the name.
     *
     * @return the text, or null
     */
    public String getAppName() {
        return NativeTools.BytesToString(appName);
    }

    /**
     * The device part of the name.
     *
     * @return the text, or null
     */
    public String getDeviceName() {
        return NativeTools.BytesToString(deviceName);
    }

    /**
     * When the application paired.
     *
     * @return the time, or null
     */
    public Date getCreated() {
        return created == null ? null : new Date(created.getTime());
    }

    /**
     * When the application last used the bridge.
     *
     * @return the time, or null
     */
    public Date getLastUsed() {
        return lastUsed == null ? null : new Date(lastUsed.getTime());
    }

    /**
     * Refreshes this object in place from the library's model of the bridge; nothing is sent. A bridge state
     * counts that as an edit of this object (see {@link com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState}).
     */
    public void sync() {
        edited();
        syncNative();
    }

    private native void syncNative();
}
