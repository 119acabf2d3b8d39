// The options of a bridge connection, local or remote. Every property reads
// or writes the wrapped core options at the call; the wrappers keep no copies
// of option values.
//
// Ownership of the core options, by how the wrapper was made:
// - the application's initialisers: new options owned by the wrapper;
// - the wrap class methods: the disposable flag decides (YES: deleted at the
//   last release; NO: a view of options someone else owns);
// - a connection wrapper's options (bridgeConnectionOptions of
//   YQDBridgeConnection) view the connection's own options and hold the
//   connection's pointer, which shares ownership with the connection
//   wrapper's core bridge, so they stay valid while this wrapper lives;
// - after orphanize: a private copy, owned by the wrapper.
//
// Descriptions never show the user name, the client secret, the portal's
// device id or the connection string, which carries the user name ("<set>"
// or "<none>"); the properties answer the real values.
//
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDBridgeConnection;

struct YQDBridgeConnectionOptionsImpl;

@interface YQDBridgeConnectionOptions : YQDObject {
  __weak YQDBridgeConnection* _bridgeConnection;
  struct YQDBridgeConnectionOptionsImpl* _impl;
}

// A copy of the base URL of every request of the connection.
@property(nonatomic, readonly, nullable) NSString* connectionString;
// The whitelist user name; nil or "" reads nil.
@property(nonatomic, retain, nullable) NSString* userName;
// Local or remote (none without core options).
@property(nonatomic, readonly) YQDBridgeConnectionType connectionType;
@property(nonatomic, getter=isEnableQueue) BOOL enableQueue;
// Whole seconds.
@property(nonatomic) int receiveTimeout;
@property(nonatomic) int requestTimeout;
@property(nonatomic) int maximumRetryCount;
@property(nonatomic, readonly) BOOL fastConnectionModeEnabled;
// Upper case; "" while the mode is off.
@property(nonatomic, readonly, nullable) NSString* fastConnectionUniqueId;
// The connection wrapper whose options these are, or nil.
@property(nonatomic, weak, nullable) YQDBridgeConnection* bridgeConnection;

- (BOOL)enableQueue;
// Switches the mode on for the bridge with uniqueId (kept in upper case; nil
// logs a warning and keeps an empty id).
- (void)enableFastConnectionMode:(nullable NSString*)uniqueId;
// Switches the mode off and empties the id.
- (void)disableFastConnectionMode;

// Detaches the wrapper: it takes a private deep copy of its options (none
// stays none) and lets go of its connection. Later changes reach no
// connection.
- (void)orphanize;
@end

@interface YQDLocalBridgeConnectionOptions : YQDBridgeConnectionOptions

+ (YQDLocalBridgeConnectionOptions*)optionsWithIpAddress:(nullable NSString*)ipAddress
                                                 appName:(nullable NSString*)appName
                                              deviceName:(nullable NSString*)deviceName;
// New core options (receive 8 s, request 8 s, 3 retries, queue on), owned.
- (instancetype)initWithIpAddress:(nullable NSString*)ipAddress
                          appName:(nullable NSString*)appName
                       deviceName:(nullable NSString*)deviceName;

@property(nonatomic, retain, nullable) NSString* ipAddress;
@property(nonatomic, retain, nullable) NSString* appName;
@property(nonatomic, retain, nullable) NSString* deviceName;
@end

@interface YQDRemoteBridgeConnectionOptions : YQDBridgeConnectionOptions

+ (YQDRemoteBridgeConnectionOptions*)optionsWithUniqueId:(nullable NSString*)uniqueId
                                             accountGuid:(nullable NSString*)accountGuid
                                             callbackUrl:(nullable NSString*)callbackUrl
                                                   appId:(nullable NSString*)appId
                                                 appName:(nullable NSString*)appName
                                                deviceId:(nullable NSString*)deviceId
                                              deviceName:(nullable NSString*)deviceName
                                                clientId:(nullable NSString*)clientId
                                            clientSecret:(nullable NSString*)clientSecret;
// New core options (receive 30 s, request 30 s, 3 retries, queue on), owned.
- (instancetype)initWithUniqueId:(nullable NSString*)uniqueId
                     accountGuid:(nullable NSString*)accountGuid
                     callbackUrl:(nullable NSString*)callbackUrl
                           appId:(nullable NSString*)appId
                         appName:(nullable NSString*)appName
                        deviceId:(nullable NSString*)deviceId
                      deviceName:(nullable NSString*)deviceName
                        clientId:(nullable NSString*)clientId
                    clientSecret:(nullable NSString*)clientSecret;

- (BOOL)hasUniqueId;
@property(nonatomic, retain, nullable) NSString* uniqueId;
@property(nonatomic, retain, nullable) NSString* accountGuid;
@property(nonatomic, retain, nullable) NSString* callbackUrl;
@property(nonatomic, retain, nullable) NSString* appId;
@property(nonatomic, retain, nullable) NSString* appName;
@property(nonatomic, retain, nullable) NSString* deviceId;
@property(nonatomic, retain, nullable) NSString* deviceName;
@property(nonatomic, retain, nullable) NSString* clientId;
@property(nonatomic, retain, nullable) NSString* clientSecret;

// Writers of the same values under other names.
- (void)setUniqueBridgeId:(nullable NSString*)uniqueId;
- (void)accountGuid:(nullable NSString*)accountGuid;
- (void)callbackUrl:(nullable NSString*)callbackUrl;
@end

NS_ASSUME_NONNULL_END
