package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** One action of a rule or schedule: a CLIP request and, when known, the device, resource or state it sets. */
public class ClipAction {
    private byte[] address;
    private byte[] method;
    private byte[] body;
    private byte[] username;
    private int actionType;
    private Device device;
    private BridgeResource resource;
    private Object bodyObject;
    private int bodyObjectType = -1;

    public ClipAction() {
    }

    public ClipAction(String address, String method, String body) {
        this.address = NativeTools.StringToBytes(address);
        this.method = NativeTools.StringToBytes(method);
        this.body = NativeTools.StringToBytes(body);
    }

    public String getAddress() {
        return NativeTools.BytesToString(address);
    }

    public String getMethod() {
        return NativeTools.BytesToString(method);
    }

    public String getBody() {
        return NativeTools.BytesToString(body);
    }

    public String getUsername() {
        return NativeTools.BytesToString(username);
    }

    public int getActionType() {
        return actionType;
    }

    public Device getDevice() {
        return device;
    }

    public BridgeResource getResource() {
        return resource;
    }

    public Object getBodyObject() {
        return bodyObject;
    }

    /** The kind of the body object as the library numbers it; -1 without one. */
    public int getBodyObjectType() {
        return bodyObjectType;
    }

    void setActionTypeFromInt(int value) {
        actionType = value;
    }

    void setBodyObjectTypeFromInt(int value) {
        bodyObjectType = value;
    }
}
