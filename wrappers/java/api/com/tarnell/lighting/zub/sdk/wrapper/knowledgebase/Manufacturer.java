package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

/** The manufacturer. */
public class Manufacturer {
}
