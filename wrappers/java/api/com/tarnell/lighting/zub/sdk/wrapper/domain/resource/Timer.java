package com.tarnell.lighting.zub.sdk.wrapper.domain.resource;

/** The timer. */
public class Timer extends Schedule {
}
