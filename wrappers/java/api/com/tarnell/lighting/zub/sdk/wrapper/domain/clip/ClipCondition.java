package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** One condition of a rule: an address, an operator and a value, and what the address names. */
public class ClipCondition {
    private byte[] address;
    private byte[] value;
    private ClipConditionOperator operator;
    private Device device;
    private BridgeResource resource;
    private ClipConditionAttribute attribute;

    public ClipCondition() {
    }

    public ClipCondition(String address, ClipConditionOperator operator, String value) {
        this.address = NativeTools.StringToBytes(address);
        this.operator = operator;
        this.value = NativeTools.StringToBytes(value);
    }

    public String getAddress() {
        return NativeTools.BytesToString(address);
    }

    public String getValue() {
        return NativeTools.BytesToString(value);
    }

    public ClipConditionOperator getOperator() {
        return operator;
    }

    /** The operator's number; -1 without an operator. */
    public int getOperatorAsInt() {
        return operator == null ? -1 : operator.getValue();
    }

    public Device getDevice() {
        return device;
    }

    public BridgeResource getResource() {
        return resource;
    }

    public ClipConditionAttribute getAttribute() {
        return attribute;
    }

    void setOperatorFromInt(int number) {
        operator = ClipConditionOperator.fromValue(number);
    }
}
