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

    /**
     * A response, as the library makes them.
     *
     * @param resourceName the address it names, as UTF-8 bytes
     */
    public ClipResponse(byte[] resourceName) {
        this.resourceName = resourceName;
    }

    /**
     * The address the response names, starting with "/", such as "/lights/1/state/bri" (or the identifier of a
     * created resource).
     *
     * @return the address, or null
     */
    public String getResourceName() {
        return NativeTools.BytesToString(resourceName);
    }

    /**
     * The value, when it is a truth value.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public Boolean getBooleanValue() {
        return booleanValue;
    }

    /**
     * The value, when it is a number with a fraction.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public Double getDoubleValue() {
        return doubleValue;
    }

    /**
     * The value, when it is a pair, such as an xy chromaticity.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public DoublePair getDoublePairValue() {
        return doublePairValue;
    }

    /**
     * The value, when it is a time.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public Date getDateValue() {
        return dateValue == null ? null : new Date(dateValue.getTime());
    }

    /**
     * The value, when it is a whole number (brightness, hue, ...).
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public Integer getIntegerValue() {
        return integerValue;
    }

    /**
     * The value, when it is a text (a name, a created identifier, ...).
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public String getStringValue() {
        return NativeTools.BytesToString(stringValue);
    }

    /**
     * The strings of a list value, such as light identifiers.
     *
     * @return a new list (an element the library could not convert is null), or null when the response carries no
     *         list
     */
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

    /**
     * The value, when it is an alert.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public Alert getAlertValue() {
        return alertValue;
    }

    /**
     * The value, when it is a colour mode.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public ColorMode getColorModeValue() {
        return colorModeValue;
    }

    /**
     * The value, when it is an effect.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public Effect getEffectValue() {
        return effectValue;
    }

    /**
     * The value, when it is a portal connection state.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public PortalConnectionState getPortalConnectionStateValue() {
        return portalConnectionStateValue;
    }

    /**
     * The value, when it is a schedule status.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public ScheduleStatus getScheduleStatus() {
        return scheduleStatus;
    }

    /**
     * The value, when it is a rule status.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public RuleStatus getRuleStatus() {
        return ruleStatus;
    }

    /**
     * The value, when it is a condition operator.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public ClipConditionOperator getClipOperator() {
        return clipOperator;
    }

    /**
     * The value, when it is a switch's button event.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
    public Integer getSwitchButtonEventValue() {
        return switchButtonEventValue;
    }

    /**
     * The value, when it is a backup status number.
     *
     * @return the value, or null when the response carries another kind (or none)
     */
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
