package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The queue options. */
public class QueueOptions {
}
