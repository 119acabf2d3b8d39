package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The clip error. */
public class ClipError extends ZubError {
}
