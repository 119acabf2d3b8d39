package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** One icon of the catalogue; the URI is handed out as the catalogue states it. */
public class Image {
    private final byte[] identifier;
    private final byte[] type;
    private final byte[] color;
    private final byte[] uri;
    private final byte[] version;

    public Image(byte[] identifier, byte[] type, byte[] color, byte[] uri, byte[] version) {
        this.identifier = identifier;
        this.type = type;
        this.color = color;
        this.uri = uri;
        this.version = version;
    }

    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    public String getType() {
        return NativeTools.BytesToString(type);
    }

    public String getColor() {
        return NativeTools.BytesToString(color);
    }

    public String getUri() {
        return NativeTools.BytesToString(uri);
    }

    public String getVersion() {
        return NativeTools.BytesToString(version);
    }
}
