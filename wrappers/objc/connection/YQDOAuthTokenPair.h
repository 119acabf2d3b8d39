// The portal's OAuth token pair: an access token and a refresh token, both
// empty at first. The wrapper holds its own core pair by value. A pair
// reaches a connection through setAccessTokens: of a remote connection.
// Descriptions show "<set>" or "<none>" for the tokens, never their text.
// Used on one thread at a time.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

struct YQDOAuthTokenPairImpl;

@interface YQDOAuthTokenPair : YQDObject {
  struct YQDOAuthTokenPairImpl* _impl;
}

// nil stores an empty token.
- (id)initWithAccessToken:(NSString*)accessToken refreshToken:(NSString*)refreshToken;

// Read as texts ("" for an empty token); nil stores an empty token.
@property(nonatomic, retain) NSString* accessToken;
@property(nonatomic, retain) NSString* refreshToken;
@end
