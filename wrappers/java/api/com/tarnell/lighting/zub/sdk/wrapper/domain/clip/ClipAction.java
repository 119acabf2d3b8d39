package com.tarnell.lighting.zub.sdk.wrapper.domain.clip;

import com.tarnell.lighting.zub.sdk.wrapper.domain.ModelObject;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** One action of a rule or schedule: a CLIP request and, when known, the device, resource or state it sets. */
public class ClipAction extends ModelObject {
    private byte[] address;
    private byte[] method;
    private byte[] body;
    private byte[] username;
    private int actionType;
    private Device device;
    private BridgeResource resource;
    private Object bodyObject;
    private int bodyObjectType = -1;

    /** An action with every member null. */
    public ClipAction() {
    }

    /**
     * An action.
     *
     * @param address the request's address below the bridge's API root, starting with "/", such as
     *        "/groups/0/action"
     * @param method "PUT", "POST" or "DELETE"
     * @param body the JSON body, such as {@code {"on":true}}
     */
    public ClipAction(String address, String method, String body) {
        this.address = NativeTools.StringToBytes(address);
        this.method = NativeTools.StringToBytes(method);
        this.body = NativeTools.StringToBytes(body);
    }

    /**
     * The request's address, starting with "/".
     *
     * @return the address, or null
     */
    public String getAddress() {
        return NativeTools.BytesToString(address);
    }

    /**
     * The request's HTTP method.
     *
     * @return "PUT", "POST" or "DELETE", or null
     */
    public String getMethod() {
        return NativeTools.BytesToString(method);
    }

    /**
     * The request's JSON body.
     *
     * @return the body, or null
     */
    public String getBody() {
        return NativeTools.BytesToString(body);
    }

    /**
     * The user name in the address, when it has one: a secret.
     *
     * @return the user name, or null
     */
    public String getUsername() {
        return NativeTools.BytesToString(username);
    }

    /**
     * What the action changes, as the library numbers its kinds of action.
     *
     * @return the kind's number
     */
    public int getActionType() {
        return actionType;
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
     * The body as a model object (such as a {@code LightState}), when the library could read it.
     *
     * @return the object, or null
     */
    public Object getBodyObject() {
        return handOut(bodyObject);
    }

    /**
     * The kind of the body object, as the library numbers kinds.
     *
     * @return the number; -1 without a body object
     */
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
