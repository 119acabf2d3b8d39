package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

/** The image. */
public class Image {
}
