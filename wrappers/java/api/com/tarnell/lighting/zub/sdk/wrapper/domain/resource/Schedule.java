package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipAction;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern.TimePattern;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.Date;

/**
 * A schedule of a bridge: an action (a request the bridge sends itself) run at a time. Members the bridge did
 * not report are null; create and change schedules with the bridge's resource operations.
 */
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

    /**
     * A schedule of a bridge, with every member null.
     *
     * @param sessionKey the key of the bridge the schedule belongs to (the bridge's {@code getSessionKey()}); 0 for
     * none
     */
    public Schedule(long sessionKey) {
        super(sessionKey);
    }

    /**
     * A copy of every schedule member of another schedule, with its session key. The copy shares the other's action;
     * so that an edit of the action through the copy is not missed, the other schedule counts as edited (see {@link
     * com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState}).
     *
     * @param other the schedule copied
     */
    protected Schedule(Schedule other) {
        super(other.sessionKey);
        other.edited();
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

    /**
     * The kind of resource.
     *
     * @return 107
     */
    @Override
    public int getDomainType() {
        return 107;
    }

    /**
     * The schedule's identifier on the bridge.
     *
     * @return the identifier, or null for a schedule not yet created
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * Sets the identifier of the schedule to change or delete.
     *
     * @param identifier the identifier on the bridge
     */
    public void setIdentifier(String identifier) {
        this.identifier = NativeTools.StringToBytes(identifier);
        edited();
    }

    /**
     * The schedule's name.
     *
     * @return the name (up to 32 characters), or null
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }

    /**
     * Sets the name.
     *
     * @param name the name, up to 32 characters
     */
    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
        edited();
    }

    /**
     * The schedule's description.
     *
     * @return the description (up to 64 characters), or null
     */
    public String getDescription() {
        return NativeTools.BytesToString(description);
    }

    /**
     * Sets the description.
     *
     * @param description the description, up to 64 characters
     */
    public void setDescription(String description) {
        this.description = NativeTools.StringToBytes(description);
        edited();
    }

    /**
     * When the schedule runs, in UTC.
     *
     * @return the time pattern, or null
     */
    public TimePattern getUtcTime() {
        return utcTime;
    }

    /**
     * Sets when the schedule runs, in UTC.
     *
     * @param utcTime a time pattern
     */
    public void setUtcTime(TimePattern utcTime) {
        this.utcTime = utcTime;
        edited();
    }

    /**
     * When the schedule runs, in the bridge's local time.
     *
     * @return the time pattern, or null
     */
    public TimePattern getLocalTime() {
        return localTime;
    }

    /**
     * Sets when the schedule runs, in the bridge's local time.
     *
     * @param localTime a time pattern
     */
    public void setLocalTime(TimePattern localTime) {
        this.localTime = localTime;
        edited();
    }

    /**
     * When the schedule was created.
     *
     * @return the time, or null
     */
    public Date getCreationTime() {
        return creationTime == null ? null : new Date(creationTime.getTime());
    }

    /**
     * Whether the bridge deletes the schedule once it ran (for one-off times).
     *
     * @return the flag, or null
     */
    public Boolean getAutoDelete() {
        return autoDelete;
    }

    /**
     * Sets whether the bridge deletes the schedule once it ran.
     *
     * @param autoDelete the flag
     */
    public void setAutoDelete(Boolean autoDelete) {
        this.autoDelete = autoDelete;
        edited();
    }

    /**
     * Whether the bridge may delete the schedule once no resource uses it.
     *
     * @return the flag, or null
     */
    public Boolean getRecycle() {
        return recycle;
    }

    /**
     * Sets whether the bridge may delete the schedule once no resource uses it.
     *
     * @param recycle the flag
     */
    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
        edited();
    }

    /**
     * Whether the schedule is enabled.
     *
     * @return the status, or null
     */
    public ScheduleStatus getStatus() {
        return status;
    }

    /**
     * Enables or disables the schedule.
     *
     * @param status {@link ScheduleStatus#ENABLED} or {@link ScheduleStatus#DISABLED}
     */
    public void setStatus(ScheduleStatus status) {
        this.status = status;
        edited();
    }

    void setStatusFromInt(int value) {
        this.status = ScheduleStatus.fromValue(value);
    }

    /**
     * The status's number.
     *
     * @return the number, -1 when the schedule has no status
     */
    public int getStatusAsInt() {
        return status == null ? -1 : status.getValue();
    }

    /**
     * The request the bridge sends when the schedule runs.
     *
     * @return the action, or null
     */
    public ClipAction getClipAction() {
        return handOut(clipAction);
    }

    /**
     * Sets the request the bridge sends when the schedule runs.
     *
     * @param clipAction the action (its address starts with "/", such as "/groups/0/action")
     */
    public void setClipAction(ClipAction clipAction) {
        this.clipAction = clipAction;
        edited();
    }

    /**
     * Asks the bridge for this schedule again; this object is refreshed in place before the callback runs,
     * which a bridge state counts as an edit of it.
     *
     * @param type the connection to send it over ({@link BridgeConnectionType#LOCAL} or {@link
     * BridgeConnectionType#REMOTE})
     * @param callback hears the answer once, on a library thread, after this object was refreshed; may be null
     */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        edited();
        fetchNative(type.getValue(), callback);
    }

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
