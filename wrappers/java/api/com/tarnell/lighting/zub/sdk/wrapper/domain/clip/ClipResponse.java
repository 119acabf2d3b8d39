package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.ScheduleStatus;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.rule.RuleStatus;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.Date;
import java.util.List;

/** One answer of the bridge to a request: the resource it names and the value it carries, if any. */
public class ClipResponse {
    private final byte[] resourceName;
    private Boolean booleanValue;
    private Double doubleValue;
    private DoublePair doublePairValue;
    private Date dateValue;
    private Integer integerValue;
    private byte[] stringValue;
    private byte[][] stringArrayValue;
    private Alert alertValue;
    private ColorMode colorModeValue;
    private Effect effectValue;
    private PortalConnectionState portalConnectionStateValue;
    private ScheduleStatus scheduleStatus;
    private RuleStatus ruleStatus;
    private ClipConditionOperator clipOperator;
    private Integer switchButtonEventValue;
    private Integer bridgeBackupStatusValue;

    public ClipResponse(byte[] resourceName) {
        this.resourceName = resourceName;
    }

    public String getResourceName() {
        return NativeTools.BytesToString(resourceName);
    }

    public Boolean getBooleanValue() {
        return booleanValue;
    }

    public Double getDoubleValue() {
        return doubleValue;
    }

    public DoublePair getDoublePairValue() {
        return doublePairValue;
    }

    public Date getDateValue() {
        return dateValue == null ? null : new Date(dateValue.getTime());
    }

    public Integer getIntegerValue() {
        return integerValue;
    }

    public String getStringValue() {
        return NativeTools.BytesToString(stringValue);
    }

    /** The strings of a list value, or null; an element the library could not convert is null. */
    public List<String> getStringArrayValue() {
        if (stringArrayValue == null) {
            return null;
        }
        List<String> strings = new ArrayList<>();
        for (byte[] bytes : stringArrayValue) {
            strings.add(NativeTools.BytesToString(bytes));
        }
        return strings;
    }

    public Alert getAlertValue() {
        return alertValue;
    }

    public ColorMode getColorModeValue() {
        return colorModeValue;
    }

    public Effect getEffectValue() {
        return effectValue;
    }

    public PortalConnectionState getPortalConnectionStateValue() {
        return portalConnectionStateValue;
    }

    public ScheduleStatus getScheduleStatus() {
        return scheduleStatus;
    }

    public RuleStatus getRuleStatus() {
        return ruleStatus;
    }

    public ClipConditionOperator getClipOperator() {
        return clipOperator;
    }

    public Integer getSwitchButtonEventValue() {
        return switchButtonEventValue;
    }

    public Integer getBridgeBackupStatusValue() {
        return bridgeBackupStatusValue;
    }

    void setAlertValueFromInt(int value) {
        alertValue = Alert.fromValue(value);
    }

    void setColorModeValueFromInt(int value) {
        colorModeValue = ColorMode.fromValue(value);
    }

    void setSwitchButtonEventValueFromInt(int value) {
        switchButtonEventValue = value;
    }

    void setEffectValueFromInt(int value) {
        effectValue = Effect.fromValue(value);
    }

    void setPortalConnectionStateValueFromInt(int value) {
        portalConnectionStateValue = PortalConnectionState.fromValue(value);
    }

    void setScheduleStatusFromInt(int value) {
        scheduleStatus = ScheduleStatus.fromValue(value);
    }

    void setRuleStatusFromInt(int value) {
        ruleStatus = RuleStatus.fromValue(value);
    }

    void setClipOperatorFromInt(int value) {
        clipOperator = ClipConditionOperator.fromValue(value);
    }

    void setBridgeBackupStatusValueFromInt(int value) {
        bridgeBackupStatusValue = value;
    }
}
