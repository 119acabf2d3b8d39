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

/**
 * A rule of a bridge: its actions run when all its conditions hold (a sensor's state changed, a time came).
 * Members the bridge did not report are null; create and change rules with the bridge's resource operations.
 */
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

    /**
     * A rule of a bridge, with every member null.
     *
     * @param sessionKey the key of the bridge the rule belongs to (the bridge's {@code getSessionKey()}); 0 for none
     */
    public Rule(long sessionKey) {
        super(sessionKey);
    }

    /**
     * The kind of resource.
     *
     * @return 104
     */
    @Override
    public int getDomainType() {
        return 104;
    }

    /**
     * The rule's identifier on the bridge.
     *
     * @return the identifier, or null for a rule not yet created
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * Sets the identifier of the rule to change or delete.
     *
     * @param identifier the identifier on the bridge
     */
    public void setIdentifier(String identifier) {
        this.identifier = NativeTools.StringToBytes(identifier);
        edited();
    }

    /**
     * The rule's name.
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
     * The user name of the whitelist entry that created the rule.
     *
     * @return the user name, or null
     */
    public String getOwner() {
        return NativeTools.BytesToString(owner);
    }

    /**
     * Whether the rule is enabled.
     *
     * @return the status, or null
     */
    public RuleStatus getStatus() {
        return status;
    }

    /**
     * Enables or disables the rule.
     *
     * @param status {@link RuleStatus#ENABLED} or {@link RuleStatus#DISABLED}
     */
    public void setStatus(RuleStatus status) {
        this.status = status;
        edited();
    }

    void setStatusFromInt(int value) {
        this.status = RuleStatus.fromValue(value);
    }

    /**
     * The status's number.
     *
     * @return the number, -1 when the rule has no status
     */
    public int getStatusAsInt() {
        return status == null ? -1 : status.getValue();
    }

    /**
     * When the rule last ran its actions.
     *
     * @return the time, or null when it never ran
     */
    public Date getLastTriggered() {
        return lastTriggered == null ? null : new Date(lastTriggered.getTime());
    }

    /**
     * How often the rule ran its actions.
     *
     * @return the count, or null
     */
    public Integer getTimesTriggered() {
        return timesTriggered;
    }

    /**
     * When the rule was created.
     *
     * @return the time, or null
     */
    public Date getCreated() {
        return created == null ? null : new Date(created.getTime());
    }

    /**
     * Whether the bridge may delete the rule once no resource uses it.
     *
     * @return the flag, or null
     */
    public Boolean getRecycle() {
        return recycle;
    }

    /**
     * Sets whether the bridge may delete the rule once no resource uses it.
     *
     * @param recycle the flag
     */
    public void setRecycle(Boolean recycle) {
        this.recycle = recycle;
        edited();
    }

    /**
     * The conditions that must all hold.
     *
     * @return a copy, or null when the rule has none
     */
    public synchronized List<ClipCondition> getConditions() {
        return handOutAll(conditions == null ? null : new ArrayList<>(conditions));
    }

    /**
     * Replaces the conditions.
     *
     * @param conditions the conditions (1 to 8 on the bridge), or null
     */
    public synchronized void setConditions(List<ClipCondition> conditions) {
        this.conditions = conditions == null ? null : new ArrayList<>(conditions);
        edited();
    }

    /**
     * The requests the bridge sends when the conditions hold.
     *
     * @return a copy, or null when the rule has none
     */
    public synchronized List<ClipAction> getActions() {
        return handOutAll(actions == null ? null : new ArrayList<>(actions));
    }

    /**
     * Replaces the actions.
     *
     * @param actions the actions (1 to 8 on the bridge), or null
     */
    public synchronized void setActions(List<ClipAction> actions) {
        this.actions = actions == null ? null : new ArrayList<>(actions);
        edited();
    }

    synchronized ClipCondition[] getConditionsArray() {
        return conditions == null ? null : conditions.toArray(new ClipCondition[0]);
    }

    synchronized ClipAction[] getActionsArray() {
        return actions == null ? null : actions.toArray(new ClipAction[0]);
    }

    /**
     * Asks the bridge for this rule again; this object is refreshed in place before the callback runs,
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
