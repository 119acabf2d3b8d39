package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.rule;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeConnectionType;
import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeResponseCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipAction;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipCondition;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.Date;
import java.util.List;

/** A rule of a bridge: actions run when all its conditions hold. Members the bridge did not report are null. */
public class Rule extends BridgeResource {
    private byte[] identifier;
    private byte[] name;
    private byte[] owner;
    private RuleStatus status;
    private Date lastTriggered;
    private Integer timesTriggered;
    private Date created;
    private Boolean recycle;
    private List<ClipCondition> conditions;
    private List<ClipAction> actions;

    public Rule(long sessionKey) {
        super(sessionKey);
    }

    @Override
    public int getDomainType() {
        return 104;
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

    public String getOwner() {
        return NativeTools.BytesToString(owner);
    }

    public RuleStatus getStatus() {
        return status;
    }

    public void setStatus(RuleStatus status) {
        this.status = status;
    }

    void setStatusFromInt(int value) {
        this.status = RuleStatus.fromValue(value);
    }

    /** The status's number; -1 when the rule has none. */
    public int getStatusAsInt() {
        return status == null ? -1 : status.getValue();
    }

    public Date getLastTriggered() {
        return lastTriggered == null ? null : new Date(lastTriggered.getTime());
    }

    public Integer getTimesTriggered() {
        return timesTriggered;
    }

    public Date getCreated() {
        return created == null ? null : new Date(created.getTime());
    }

    public Boolean getRecycle() {
        return recycle;
    }

    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
    }

    /** A copy of the conditions; null when the rule has none. */
    public synchronized List<ClipCondition> getConditions() {
        return conditions == null ? null : new ArrayList<>(conditions);
    }

    public synchronized void setConditions(List<ClipCondition> conditions) {
        this.conditions = conditions == null ? null : new ArrayList<>(conditions);
    }

    /** A copy of the actions; null when the rule has none. */
    public synchronized List<ClipAction> getActions() {
        return actions == null ? null : new ArrayList<>(actions);
    }

    public synchronized void setActions(List<ClipAction> actions) {
        this.actions = actions == null ? null : new ArrayList<>(actions);
    }

    synchronized ClipCondition[] getConditionsArray() {
        return conditions == null ? null : conditions.toArray(new ClipCondition[0]);
    }

    synchronized ClipAction[] getActionsArray() {
        return actions == null ? null : actions.toArray(new ClipAction[0]);
    }

    /** Asks the bridge for this rule again; this object is refreshed before the callback (may be null) runs. */
    public void fetch(BridgeConnectionType type, BridgeResponseCallback callback) {
        fetchNative(type.getValue(), callback);
    }

    private native void fetchNative(int type, BridgeResponseCallback callback);
}
