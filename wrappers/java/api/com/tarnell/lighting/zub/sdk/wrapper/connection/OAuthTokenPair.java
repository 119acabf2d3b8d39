package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** A portal token pair: both tokens are secrets and are never shown by {@link #toString}. */
public class OAuthTokenPair {
    private byte[] accessToken;
    private byte[] refreshToken;

    /**
     * A token pair.
     *
     * @param accessToken the access token (a secret)
     * @param refreshToken the refresh token (a secret)
     */
    public OAuthTokenPair(String accessToken, String refreshToken) {
        this.accessToken = NativeTools.StringToBytes(accessToken);
        this.refreshToken = NativeTools.StringToBytes(refreshToken);
    }

    /**
     * The access token: a secret.
     *
     * @return the token, or null
     */
    public String getAccessToken() {
        return NativeTools.BytesToString(accessToken);
    }

    /**
     * The refresh token: a secret.
     *
     * @return the token, or null
     */
    public String getRefreshToken() {
        return NativeTools.BytesToString(refreshToken);
    }

    /**
     * A text that names no token.
     *
     * @return "OAuthTokenPair"
     */
    @Override
    public String toString() {
        return "OAuthTokenPair";
    }
}
