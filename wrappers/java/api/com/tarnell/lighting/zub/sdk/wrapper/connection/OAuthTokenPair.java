package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** A portal token pair: both tokens are secrets and are never shown by {@link #toString}. */
public class OAuthTokenPair {
    private byte[] accessToken;
    private byte[] refreshToken;

    public OAuthTokenPair(String accessToken, String refreshToken) {
        this.accessToken = NativeTools.StringToBytes(accessToken);
        this.refreshToken = NativeTools.StringToBytes(refreshToken);
    }

    public String getAccessToken() {
        return NativeTools.BytesToString(accessToken);
    }

    public String getRefreshToken() {
        return NativeTools.BytesToString(refreshToken);
    }

    @Override
    public String toString() {
        return "OAuthTokenPair";
    }
}
