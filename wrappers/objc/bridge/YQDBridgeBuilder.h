// Two ways to a bridge wrapper. YQDBridgeBuilder collects the settings of a
// bridge and its connections in a core builder it owns and builds a new core
// bridge with them at every build; the Objective-C observers are given to
// the new wrapper. YQDBridgeProvider makes a bare core bridge. Both answer
// the wrapper of wrapBridge:, which owns the new core bridge.
//
// Texts cross with unwrapString:: a nil text leaves the core builder's value
// as it was (a nil name at init is stored as an empty text), while the
// Objective-C properties read what was last given.
//
// Used on one thread at a time, from the application's calls.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDBridge;
@protocol YQDBridgeConnectionObserver;
@protocol YQDBridgeStateUpdateObserver;

@interface YQDBridgeBuilder : NSObject {
  NSString* _ipAddress;
  NSString* _bridgeID;
  YQDBridgeConnectionType _connectionTypes;
  id<YQDBridgeConnectionObserver> _bridgeConnectionObserver;
  void* _cppBridgeBuilder;  // the binding's core-side bridge builder, owned
  NSMutableArray<id<YQDBridgeStateUpdateObserver>>* _bridgeStateUpdateObservers;
}

- (instancetype)initWithAppName:(nullable NSString*)appName
                 withDeviceName:(nullable NSString*)deviceName NS_DESIGNATED_INITIALIZER;

// The values last given (nil, nil and 0 before).
@property(nonatomic, retain, nullable) NSString* ipAddress;
@property(nonatomic, retain, nullable) NSString* bridgeID;
// The connections the bridge gets: local, remote, or both.
@property(nonatomic) YQDBridgeConnectionType connectionTypes;
@property(nonatomic, retain, nullable) id<YQDBridgeConnectionObserver> bridgeConnectionObserver;
// The observers given to addStateUpdateObserver:, in order.
@property(nonatomic, retain, nullable) NSMutableArray<id<YQDBridgeStateUpdateObserver>>* bridgeStateUpdateObservers;

// All six or nothing.
- (void)setupRemoteWithAppID:(nullable NSString*)appID
                withDeviceID:(nullable NSString*)deviceID
             withAccountGUID:(nullable NSString*)accountGUID
             withcallbackURL:(nullable NSString*)callbackURL
                withclientID:(nullable NSString*)clientID
            withClientSecret:(nullable NSString*)clientSecret;
// The four (all or nothing), leaving client id and secret as they were.
- (void)setupRemoteWithAppID:(nullable NSString*)appID
                withDeviceID:(nullable NSString*)deviceID
             withAccountGUID:(nullable NSString*)accountGUID
             withcallbackURL:(nullable NSString*)callbackURL;

- (void)addStateUpdateObserver:(id)observer;

// A new bridge wrapper around a new core bridge with new connections.
- (nullable YQDBridge*)build;

- (NSMutableArray<NSString*>*)propertiesForDescription;
@end

// Class methods only.
@interface YQDBridgeProvider : YQDObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

// A new core bridge without identifier, wrapped.
+ (nullable YQDBridge*)getBridge;
// A new core bridge for bridgeID (restoring its stored model), wrapped; nil
// gives one without identifier; "" is refused by the core and answers nil.
+ (nullable YQDBridge*)getBridgeWithBridgeID:(nullable NSString*)bridgeID;
@end

NS_ASSUME_NONNULL_END
