package com.tarnell.lighting.zub.sdk.wrapper.connection;

import com.tarnell.lighting.zub.sdk.wrapper.domain.Bridge;

/** The connection to a bridge through the cloud portal. */
public class RemoteBridgeConnection extends NativeBridgeConnection {
    protected OAuthTokenPair tokenPair;

    /** Made by the library for a bridge session. */
    public RemoteBridgeConnection(long sessionKey) {
        super(sessionKey);
    }

    /** A connection to add to a bridge. */
    public RemoteBridgeConnection(RemoteBridgeConnectionOptions options) {
        super(options);
    }

    /** A token pair the next connect hands to the portal sign-in. */
    public void setTokenPair(OAuthTokenPair pair) {
        tokenPair = pair;
    }

    /** The portal page where the user signs in, or null. */
    public native String getLoginURL();

    /** Completes the sign-in from the URL the portal redirected to; the library's code. */
    public int setAuthorizationUrl(String url) {
        return setAuthorizationUrlNative(url);
    }

    public void setAccessTokens(String accessToken, String refreshToken) {
        setAccessTokensNative(accessToken, refreshToken);
    }

    /** Forgets the sign-in; the library's code. */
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
