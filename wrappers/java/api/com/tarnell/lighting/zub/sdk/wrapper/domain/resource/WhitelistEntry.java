package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Date;

/** An application admitted by a bridge; its identifier is the application's user name. */
public class WhitelistEntry extends BridgeResource {
    private byte[] identifier;
    private byte[] name;
    private byte[] appName;
    private byte[] deviceName;
    private Date created;
    private Date lastUsed;

    public WhitelistEntry(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 101;
    }

    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }

    public String getAppName() {
        return NativeTools.BytesToString(appName);
    }

    public String getDeviceName() {
        return NativeTools.BytesToString(deviceName);
    }

    public Date getCreated() {
        return created == null ? null : new Date(created.getTime());
    }

    public Date getLastUsed() {
        return lastUsed == null ? null : new Date(lastUsed.getTime());
    }

    /** Refreshes this object from the library's model of the bridge. */
    public void sync() {
        syncNative();
    }

    private native void syncNative();
}
