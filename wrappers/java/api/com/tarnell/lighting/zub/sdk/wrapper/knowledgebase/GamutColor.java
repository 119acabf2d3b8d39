package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

/** The gamut color. */
public class GamutColor {
}
