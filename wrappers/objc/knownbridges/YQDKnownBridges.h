// The bridges the library has been connected to, and their stored user names:
// class methods that forward to the core's KnownBridges. Return codes are the
// core's, unchanged. Ids may be given in either case for the per-bridge
// stores. A nil id makes no core call: the retrievals answer nil and the
// removals RETURN_CODE_NULL_PARAMETER.
//
// retrieveWhitelistEntry: answers the stored user name, which is the
// bridge's credential: an application must never log or show it.
//
// Threads: any; the core serialises access to the stored list.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDObject.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDBridgeState;
@class YQDKnownBridge;

// Class methods only.
@interface YQDKnownBridges : YQDObject
- (instancetype)init YQD_UNAVAILABLE;
+ (instancetype)new YQD_UNAVAILABLE;

// In stored order; empty when none is stored.
+ (NSArray<YQDKnownBridge*>*)getAll;
// 0; RETURN_CODE_WRONG_PARAMETER for a nil or empty id; else the first failure
// of removing the list entry (RETURN_CODE_DOES_NOT_EXIST when the list has none
// of this id), the stored state and the stored user name, each removal done
// whatever the others gave.
+ (int)forgetBridge:(NSString*)bridgeId;
// 0, or -1 when forgetting any listed bridge failed.
+ (int)forgetAllBridges;
// The stored user name, or nil when none is stored.
+ (nullable NSString*)retrieveWhitelistEntry:(NSString*)bridgeId;
// The model stored for the bridge, restored into a new core state that the
// answered wrapper owns (no parent bridge wrapper: its observers hear
// nothing, and refresh: answers RETURN_CODE_NO_PARENT_SET); nil when none is
// stored.
+ (nullable YQDBridgeState*)retrieveBridgeState:(NSString*)bridgeId;
// 0 also when nothing was stored.
+ (int)removeBridgeState:(NSString*)bridgeId;
+ (int)removeWhitelistEntry:(NSString*)bridgeId;
@end

NS_ASSUME_NONNULL_END
