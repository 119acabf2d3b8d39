// The C++ side of YQDOAuthTokenPair.h: what only the binding and its tests use.
#pragma once

#import "wrappers/objc/connection/YQDOAuthTokenPair.h"

#include "src/connection/portalconnection/OAuthTokenPair.h"

@interface YQDOAuthTokenPair ()
// pair is copied; null gives an empty pair.
- (id)initWithCppOAuthTokenPair:(const zubsdk::OAuthTokenPair*)pair;
// A copy out; assignment of both tokens in.
@property(nonatomic) zubsdk::OAuthTokenPair cppOAuthTokenPair;
@end
