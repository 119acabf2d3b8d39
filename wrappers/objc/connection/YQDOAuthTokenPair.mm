#import "wrappers/objc/connection/YQDOAuthTokenPair+Private.h"

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"

struct YQDOAuthTokenPairImpl {
  zubsdk::OAuthTokenPair pair;
};

@implementation YQDOAuthTokenPair

@dynamic accessToken, refreshToken, cppOAuthTokenPair;

- (id)init {
  self = [super init];
  if (self != nil) {
    _impl = new YQDOAuthTokenPairImpl();
  }
  return self;
}

- (id)initWithAccessToken:(NSString*)accessToken refreshToken:(NSString*)refreshToken {
  self = [self init];
  if (self != nil) {
    [self setAccessToken:accessToken];
    [self setRefreshToken:refreshToken];
  }
  return self;
}

- (id)initWithCppOAuthTokenPair:(const zubsdk::OAuthTokenPair*)pair {
  self = [self init];
  if (self != nil && pair != nullptr) {
    _impl->pair = *pair;
  }
  return self;
}

- (void)dealloc {
  delete _impl;
  _impl = nullptr;
  [super dealloc];
}

- (NSString*)accessToken {
  const zubsdk::OAuthTokenPair copy = [self cppOAuthTokenPair];
  return [YQDClipTypesWrapper wrapString:copy.get_access_token()];
}

- (void)setAccessToken:(NSString*)accessToken {
  if (_impl != nullptr) {
    _impl->pair.set_access_token([YQDClipTypesWrapper unwrapString:accessToken]);
  }
}

- (NSString*)refreshToken {
  const zubsdk::OAuthTokenPair copy = [self cppOAuthTokenPair];
  return [YQDClipTypesWrapper wrapString:copy.get_refresh_token()];
}

- (void)setRefreshToken:(NSString*)refreshToken {
  if (_impl != nullptr) {
    _impl->pair.set_refresh_token([YQDClipTypesWrapper unwrapString:refreshToken]);
  }
}

- (zubsdk::OAuthTokenPair)cppOAuthTokenPair {
  return _impl == nullptr ? zubsdk::OAuthTokenPair() : _impl->pair;
}

- (void)setCppOAuthTokenPair:(zubsdk::OAuthTokenPair)pair {
  if (_impl != nullptr) {
    _impl->pair = pair;
  }
}

- (NSArray*)maskedDescriptionKeys {
  return @[ @"accessToken", @"refreshToken" ];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"accessToken"];
  [keys addObject:@"refreshToken"];
  return keys;
}

@end
