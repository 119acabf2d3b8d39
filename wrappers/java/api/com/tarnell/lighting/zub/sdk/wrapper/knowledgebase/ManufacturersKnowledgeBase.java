package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

/** The manufacturers knowledge base. */
public class ManufacturersKnowledgeBase {
}
