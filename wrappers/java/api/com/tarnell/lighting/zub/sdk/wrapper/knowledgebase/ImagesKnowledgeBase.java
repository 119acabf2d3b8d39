package com.tarnell.lighting.zub.sdk.wrapper.knowledgebase;

/** The images knowledge base. */
public class ImagesKnowledgeBase {
}
