package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipAction;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern.TimePattern;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Date;

/** A schedule of a bridge: an action run at a time. Members the bridge did not report are null. */
public class Schedule extends BridgeResource {
    private byte[] identifier;
    private byte[] name;
    private byte[] description;
    private TimePattern utcTime;
    private TimePattern localTime;
    private Date creationTime;
    private Boolean autoDelete;
    private Boolean recycle;
    private ScheduleStatus status;
    private ClipAction clipAction;

    public Schedule(long sessionKey) {
        super(sessionKey);
    }

    /** A copy of every schedule member of other, with its session key. */
    protected Schedule(Schedule other) {
        super(other.sessionKey);
        identifier = other.identifier;
        name = other.name;
        description = other.description;
        utcTime = other.utcTime;
        localTime = other.localTime;
        creationTime = other.creationTime;
        autoDelete = other.autoDelete;
        recycle = other.recycle;
        status = other.status;
        clipAction = other.clipAction;
    }

    @Override
    public int getDomainType() {
        return 107;
    }

    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    public void setIdentifier(String identifier) {
        this.identifier = NativeTools.StringToBytes(identifier);
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }

    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
    }

    public String getDescription() {
        return NativeTools.BytesToString(description);
    }

    public void setDescription(String description) {
        this.description = NativeTools.StringToBytes(description);
    }

    public TimePattern getUtcTime() {
        return utcTime;
    }

    public void setUtcTime(TimePattern utcTime) {
        this.utcTime = utcTime;
    }

    public TimePattern getLocalTime() {
        return localTime;
    }

    public void setLocalTime(TimePattern localTime) {
        this.localTime = localTime;
    }

    public Date getCreationTime() {
        return creationTime == null ? null : new Date(creationTime.getTime());
    }

    public Boolean getAutoDelete() {
        return autoDelete;
    }

    public void setAutoDelete(Boolean autoDelete) {
        this.autoDelete = autoDelete;
    }

    public Boolean getRecycle() {
        return recycle;
    }

    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
    }

    public ScheduleStatus getStatus() {
        return status;
    }

    public void setStatus(ScheduleStatus status) {
        this.status = status;
    }

    void setStatusFromInt(int value) {
        this.status = ScheduleStatus.fromValue(value);
    }

    /** The status's number; -1 when the schedule has none. */
    public int getStatusAsInt() {
        return status == null ? -1 : status.getValue();
    }

    public ClipAction getClipAction() {
        return clipAction;
    }

    public void setClipAction(ClipAction clipAction) {
        this.clipAction = clipAction;
    }

    /** Asks the bridge for this schedule again; this object is refreshed before the callback (may be null) runs. */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        fetchNative(type.getValue(), callback);
    }

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
