package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

/** The lights knowledge base. */
public class LightsKnowledgeBase {
}
