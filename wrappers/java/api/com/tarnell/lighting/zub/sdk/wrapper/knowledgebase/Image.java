package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** One icon of the catalogue; the URI is handed out as the catalogue states it. */
public class Image {
    private final byte[] identifier;
    private final byte[] type;
    private final byte[] color;
    private final byte[] uri;
    private final byte[] version;

    /**
     * An image, as the library makes them.
     *
     * @param identifier its identifier, as UTF-8 bytes
     * @param type its type, as UTF-8 bytes
     * @param color its colour, as UTF-8 bytes
     * @param uri its URI, as UTF-8 bytes
     * @param version its version, as UTF-8 bytes
     */
    public Image(byte[] identifier, byte[] type, byte[] color, byte[] uri, byte[] version) {
        this.identifier = identifier;
        this.type = type;
        this.color = color;
        this.uri = uri;
        this.version = version;
    }

    /**
     * The image's identifier in the catalogue.
     *
     * @return the identifier
     */
    public String getIdentifier() {
        return NativeTools.BytesToString(identifier);
    }

    /**
     * The image's type, such as "icon".
     *
     * @return the type, or null
     */
    public String getType() {
        return NativeTools.BytesToString(type);
    }

    /**
     * The image's colour variant.
     *
     * @return the text, or null
     */
    public String getColor() {
        return NativeTools.BytesToString(color);
    }

    /**
     * Where the image is, as the catalogue states it (not fetched by the library).
     *
     * @return the URI, or null
     */
    public String getUri() {
        return NativeTools.BytesToString(uri);
    }

    /**
     * The image's version.
     *
     * @return the version, or null
     */
    public String getVersion() {
        return NativeTools.BytesToString(version);
    }
}
