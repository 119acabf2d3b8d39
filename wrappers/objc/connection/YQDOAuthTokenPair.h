// The portal's OAuth token pair: an access token and a refresh token, both
// empty at first. The wrapper holds its own core pair by value. A pair
// reaches a connection through setAccessTokens: of a remote connection.
// Descriptions show "<set>" or "<none>" for the tokens, never their text.
// Used on one thread at a time.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

struct YQDOAuthTokenPairImpl;

@interface YQDOAuthTokenPair : YQDObject {
  struct YQDOAuthTokenPairImpl* _impl;
}

// nil stores an empty token.
- (id)initWithAccessToken:(nullable NSString*)accessToken refreshToken:(nullable NSString*)refreshToken;

// Read as texts ("" for an empty token); nil stores an empty token.
@property(nonatomic, retain, nullable) NSString* accessToken;
@property(nonatomic, retain, nullable) NSString* refreshToken;
@end

NS_ASSUME_NONNULL_END
