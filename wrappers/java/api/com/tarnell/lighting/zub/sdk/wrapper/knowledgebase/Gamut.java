package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

/** The gamut. */
public class Gamut {
}
