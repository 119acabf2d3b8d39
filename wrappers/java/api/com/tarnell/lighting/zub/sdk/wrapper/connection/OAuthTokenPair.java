package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** The oauth token pair. */
public class OAuthTokenPair {
}
