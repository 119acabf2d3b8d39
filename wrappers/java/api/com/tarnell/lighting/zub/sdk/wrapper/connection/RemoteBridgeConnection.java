package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;

/**
 * The connection to a bridge through the cloud portal. The user signs in on the portal's page
 * ({@link #getLoginURL}); the portal then sends the browser to the callback URL, which
 * {@link #setAuthorizationUrl} completes. Tokens are secrets: none is ever logged or shown.
 */
public class RemoteBridgeConnection extends NativeBridgeConnection {
    /** The token pair the next connect hands to the portal sign-in, or null. */
    protected OAuthTokenPair tokenPair;

    /**
     * A connection object of a bridge session, as the library makes them.
     *
     * @param sessionKey the bridge session's key
     */
    public RemoteBridgeConnection(long sessionKey) {
        super(sessionKey);
    }

    /**
     * A connection to add to a bridge ({@code BridgeImpl.addBridgeConnection}).
     *
     * @param options the bridge's id and the application's portal identity
     */
    public RemoteBridgeConnection(RemoteBridgeConnectionOptions options) {
        super(options);
    }

    /**
     * Tokens of an earlier sign-in, which the next connect hands to the portal.
     *
     * @param pair the tokens, or null
     */
    public void setTokenPair(OAuthTokenPair pair) {
        tokenPair = pair;
    }

    /**
     * The portal page where the user signs in.
     *
     * @return the URL; null without a native connection
     */
    public native String getLoginURL();

    /**
     * Completes the sign-in from the URL the portal sent the browser to.
     *
     * @param url the callback URL with its authorization code, or null
     * @return 0, or the portal connection's code; -101 when the connection was not added to a bridge; -3 without
     *         a native remote connection
     */
    public int setAuthorizationUrl(String url) {
        return setAuthorizationUrlNative(url);
    }

    /**
     * Hands tokens of an earlier sign-in to the portal connection at once.
     *
     * @param accessToken the access token
     * @param refreshToken the refresh token
     */
    public void setAccessTokens(String accessToken, String refreshToken) {
        setAccessTokensNative(accessToken, refreshToken);
    }

    /**
     * Forgets the sign-in (its stored tokens too).
     *
     * @return 0, or the portal connection's code; -250 {@link
     * com.tarnell.lighting.zub.sdk.wrapper.domain.ReturnCode#DOES_NOT_EXIST} without a native remote connection
     */
    public int invalidateAuthorization() {
        return invalidateAuthorizationNative();
    }

    @Override
    public native boolean isAuthenticated();

    @Override
    public native boolean isConnected();

    @Override
    public native void disconnect();

    @Override
    public native void setBridgeConnectionCallback(BridgeConnectionInternalCallback callback);

    @Override
    public native Bridge getBridge();

    @Override
    public native ZubHTTPRequest doGet(String path, RequestCallback callback);

    @Override
    public native ZubHTTPRequest doPost(String path, String body, RequestCallback callback);

    @Override
    public native ZubHTTPRequest doPut(String path, String body, RequestCallback callback);

    @Override
    public native ZubHTTPRequest doDelete(String path, RequestCallback callback);

    @Override
    native int getStateNative();

    @Override
    native int connectNative();

    @Override
    native void setConnectionOptionsNative();

    @Override
    native void getConnectionOptionsNative();

    @Override
    native void syncNative();

    private native int setAuthorizationUrlNative(String url);

    private native void setAccessTokensNative(String accessToken, String refreshToken);

    private native int invalidateAuthorizationNative();
}
