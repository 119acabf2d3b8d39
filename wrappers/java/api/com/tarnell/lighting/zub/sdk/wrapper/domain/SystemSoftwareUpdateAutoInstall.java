package com.tarnell.lighting.zub.sdk.wrapper.domain;

/** The system software update auto install. */
public class SystemSoftwareUpdateAutoInstall {
}
