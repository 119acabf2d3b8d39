// How many resources of each kind a bridge can still hold. YQDBridgeCapabilities
// wraps the bridge's capabilities resource (DOMAIN_TYPE_CAPABILITIES), with one
// entry per resource kind the bridge reported: YQDBridgeSensorCapabilities for
// sensors (203), YQDBridgeSceneCapabilities for scenes (103),
// YQDBridgeRuleCapabilities for rules (104) and a plain
// YQDBridgeResourceCapabilities for lights (202), groups (102), schedules
// (107), resource links (110) and whitelist entries (101).
//
// These wrappers come from the bridge state or the generic resource
// wrapping; none has an init of its own.
//
// The dictionary of entries is made on first use, keyed by the kind as an
// NSNumber, each entry a view of the core object's own entry. A fetch of the
// capabilities first gives every entry wrapper a private copy of its data,
// then makes a new dictionary from the fetched core object: entry wrappers
// taken before the fetch keep working with the values they had.
//
// The sensor counts per sub type are read once, on first use, and kept for
// the life of the wrapper. A count the bridge did not report is [NSNull null]
// in availableSensorsPerSubType (an array element cannot be nil);
// availableSensorsForSubType: answers nil for it and for any sub type but 0
// (CLIP), 1 (ZLL) and 2 (ZGP).
//
// Every count is read from the core object at each call; nil when unset.
// Used on one thread at a time, normally the main thread.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDBridgeResource.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDBridgeResourceCapabilities;

@interface YQDBridgeCapabilities : YQDBridgeResource {
  NSDictionary<NSNumber*, __kindof YQDBridgeResourceCapabilities*>* _bridgeResourceCapabilities;
}

// NSNumber core kind -> entry wrapper; loaded when nil, and nil as long as
// the core object holds no entries.
@property(nonatomic, readonly, nullable)
    NSDictionary<NSNumber*, __kindof YQDBridgeResourceCapabilities*>* bridgeResourceCapabilities;

// The entry of that kind, or nil when the bridge did not report it.
- (nullable YQDBridgeResourceCapabilities*)capabilitiesForDomainType:(YQDDomainType)domainType;
// Rebuilds the dictionary from the core object's entries; keeps the one held
// when the core object has none.
- (void)loadBridgeResourceCapabilities;
// Gives every entry wrapper of the dictionary a private copy of its data.
- (void)orphanizeBridgeResourceCapabilities;
@end

@interface YQDBridgeResourceCapabilities : YQDBridgeResource

@property(nonatomic, readonly, nullable) NSNumber* availableResources;
@end

@interface YQDBridgeSceneCapabilities : YQDBridgeResourceCapabilities

@property(nonatomic, readonly, nullable) NSNumber* availableLightStates;
@end

@interface YQDBridgeSensorCapabilities : YQDBridgeResourceCapabilities {
  NSMutableArray<id>* _availableSensorsPerSubTypeArray;
}

// The cached list (plain access): three elements, NSNumber or NSNull.
@property(nonatomic, retain, nullable) NSMutableArray<id>* availableSensorsPerSubTypeArray;
// The cached list, loaded when nil.
@property(nonatomic, readonly, nullable) NSArray<id>* availableSensorsPerSubType;

// The count of sub type 0 (CLIP), 1 (ZLL) or 2 (ZGP); nil when unset and for
// any other sub type.
- (nullable NSNumber*)availableSensorsForSubType:(int)subType;
// Reads the three counts from the core object into a new cached list.
- (void)loadAvailableSensorsPerSubType;
@end

@interface YQDBridgeRuleCapabilities : YQDBridgeResourceCapabilities

@property(nonatomic, readonly, nullable) NSNumber* availableConditions;
@property(nonatomic, readonly, nullable) NSNumber* availableActions;
@end

NS_ASSUME_NONNULL_END
