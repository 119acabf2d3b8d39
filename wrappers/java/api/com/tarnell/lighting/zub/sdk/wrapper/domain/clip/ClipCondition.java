package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ModelObject;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** One condition of a rule: an address, an operator and a value, and what the address names. */
public class ClipCondition extends ModelObject {
    private byte[] address;
    private byte[] value;
    private ClipConditionOperator operator;
    private Device device;
    private BridgeResource resource;
    private ClipConditionAttribute attribute;

    /** A condition with every member null. */
    public ClipCondition() {
    }

    /**
     * A condition.
     *
     * @param address the watched attribute's address, starting with "/", such as "/sensors/2/state/presence"
     * @param operator how the attribute is compared
     * @param value the value compared with (as text: "true", "25", a time interval), or null for operators
     *        without one
     */
    public ClipCondition(String address, ClipConditionOperator operator, String value) {
        this.address = NativeTools.StringToBytes(address);
        this.operator = operator;
        this.value = NativeTools.StringToBytes(value);
    }

    /**
     * The watched attribute's address, starting with "/".
     *
     * @return the address, or null
     */
    public String getAddress() {
        return NativeTools.BytesToString(address);
    }

    /**
     * The value compared with.
     *
     * @return the text, or null
     */
    public String getValue() {
        return NativeTools.BytesToString(value);
    }

    /**
     * How the attribute is compared.
     *
     * @return the operator, or null
     */
    public ClipConditionOperator getOperator() {
        return operator;
    }

    /**
     * The operator's number.
     *
     * @return the number, -1 without an operator
     */
    public int getOperatorAsInt() {
        return operator == null ? -1 : operator.getValue();
    }

    /**
     * The device the address names, when the library knows it.
     *
     * @return the device, or null
     */
    public Device getDevice() {
        return handOut(device);
    }

    /**
     * The resource the address names, when the library knows it.
     *
     * @return the resource, or null
     */
    public BridgeResource getResource() {
        return handOut(resource);
    }

    /**
     * The attribute the address names, when the library knows it.
     *
     * @return the attribute, or null
     */
    public ClipConditionAttribute getAttribute() {
        return attribute;
    }

    void setOperatorFromInt(int number) {
        operator = ClipConditionOperator.fromValue(number);
    }
}
