package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

/** The parameter range. */
public class ParameterRange {
}
