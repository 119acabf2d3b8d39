// The SDK settings for Objective-C: the version, the base URLs of the cloud
// portal and of the cloud bridge list, and the HTTP proxy. Class methods over
// the process-wide core settings; the return codes are the core's (0,
// RETURN_CODE_NULL_PARAMETER). Texts cross as UTF-8; nil where the core expects
// a text is refused with RETURN_CODE_NULL_PARAMETER and the core's error line.
//
// Threads: the proxy may be set and read from any thread (the core guards
// it). The two URLs are plain settings: set them before discovery or remote
// connections start.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDBridgeConfiguration;

@interface YQDSDK : YQDObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

+ (NSString*)version;

+ (nullable NSString*)remoteAPIURL;
// 0; nil gives RETURN_CODE_NULL_PARAMETER and "Sdk: remote api url is null",
// the URL unchanged.
+ (int)setRemoteAPIURL:(NSString*)url;

+ (nullable NSString*)bridgeDiscoveryURL;
// 0; nil gives RETURN_CODE_NULL_PARAMETER and "Sdk: bridge discovery url is
// null".
+ (int)setBridgeDiscoveryURL:(NSString*)url;

// "" and 0 while no proxy is set.
+ (nullable NSString*)proxyAddress;
+ (unsigned int)proxyPort;
// 0, the proxy also handed to discovery; a nil address gives
// RETURN_CODE_NULL_PARAMETER and "Sdk: proxy address is null", nothing changed.
+ (int)setProxyAddress:(NSString*)address port:(unsigned int)port;
+ (BOOL)proxyIsSet;
// Address "", port 0, flag off, here and in discovery.
+ (void)clearProxySettings;

// The public configuration of the bridge at ipAddress ("host" or
// "host:port"), read without a user name over HTTP: a new configuration the
// caller's wrapper owns, or nil when the bridge did not answer with one, or
// for a nil address (no request then). Blocks the calling thread for the
// whole exchange: never call it on an SDK thread (a completion block, an
// observer), whose delivery it would wait for.
+ (nullable YQDBridgeConfiguration*)getBridgeInformation:(nullable NSString*)ipAddress;
@end

NS_ASSUME_NONNULL_END
