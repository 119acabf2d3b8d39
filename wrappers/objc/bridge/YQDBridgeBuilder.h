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

@class YQDBridge;
@protocol YQDBridgeConnectionObserver;

@interface YQDBridgeBuilder : NSObject {
  NSString* _ipAddress;
  NSString* _bridgeID;
  int _connectionTypes;
  id<YQDBridgeConnectionObserver> _bridgeConnectionObserver;
  void* _cppBridgeBuilder;  // zubsdk::BridgeBuilder*, owned
  NSMutableArray* _bridgeStateUpdateObservers;
}

- (id)initWithAppName:(NSString*)appName withDeviceName:(NSString*)deviceName;

// The values last given (nil, nil and 0 before).
@property(nonatomic, retain) NSString* ipAddress;
@property(nonatomic, retain) NSString* bridgeID;
// 0 none, 1 local, 2 remote, 3 local then remote, 4 remote then local.
@property(nonatomic) int connectionTypes;
@property(nonatomic, retain) id<YQDBridgeConnectionObserver> bridgeConnectionObserver;
// The observers given to addStateUpdateObserver:, in order.
@property(nonatomic, retain) NSMutableArray* bridgeStateUpdateObservers;

// All six or nothing.
- (void)setupRemoteWithAppID:(NSString*)appID
                withDeviceID:(NSString*)deviceID
             withAccountGUID:(NSString*)accountGUID
             withcallbackURL:(NSString*)callbackURL
                withclientID:(NSString*)clientID
            withClientSecret:(NSString*)clientSecret;
// The four (all or nothing), leaving client id and secret as they were.
- (void)setupRemoteWithAppID:(NSString*)appID
                withDeviceID:(NSString*)deviceID
             withAccountGUID:(NSString*)accountGUID
             withcallbackURL:(NSString*)callbackURL;

- (void)addStateUpdateObserver:(id)observer;

// A new bridge wrapper around a new core bridge with new connections.
- (YQDBridge*)build;

- (NSMutableArray*)propertiesForDescription;
@end

@interface YQDBridgeProvider : YQDObject

// A new core bridge without identifier, wrapped.
+ (YQDBridge*)getBridge;
// A new core bridge for bridgeID (restoring its stored model), wrapped; nil
// gives one without identifier; "" is refused by the core and answers nil.
+ (YQDBridge*)getBridgeWithBridgeID:(NSString*)bridgeID;
@end
