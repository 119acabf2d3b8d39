// A group of lights on a bridge: YQDGroup wraps a core Group, YQDGroupState
// its on-summary, YQDGroupStream its streaming settings and
// YQDGroupLightLocation the position of one of its lights. Plain properties
// read and write the core object at each call, in memory only; nothing
// reaches the bridge until the group is created, updated or applied to.
//
// Four properties of YQDGroup are cached: lightIdentifiers (plain copies)
// and groupState, lightLocations and stream (child wrappers that view the
// core group's own children, parent the group, not disposable). A getter
// answers the cache, loading it first when it is empty; a load keeps the
// cache when the core has no value. Before a mutator or a fetch lets the core
// free a child a cached wrapper views, that wrapper is orphanized (it takes a
// private copy), so a wrapper the application kept stays valid and keeps its
// old values; the mutator then loads the cache afresh.
//
// A group made by init belongs to no bridge state: apply answers
// RETURN_CODE_BRIDGE_NOT_SET. Groups taken from a bridge state belong to it.
// Used on one thread at a time, normally the main thread; apply's block runs on
// the main queue, refusals included.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDBridgeResource.h"
#import "YQDEnumerationWrappers.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDLightPoint;
@class YQDGroupState;
@class YQDGroupStream;
@class YQDGroupLightLocation;

@interface YQDGroup : YQDBridgeResource {
  NSArray<NSString*>* _lightIdentifiers;
  YQDGroupState* _groupState;
  NSDictionary<NSString*, YQDGroupLightLocation*>* _lightLocations;
  YQDGroupStream* _stream;
}

// YQDGroupType numbers: -1 no type; 0 an unset type or a light group.
// Setting -1 removes the type, 0 stores an unset one.
@property(nonatomic) int type;
// YQDGroupClass numbers, as type.
@property(nonatomic) int groupClass;
@property(nonatomic, readonly, nullable) NSString* modelId;
@property(nonatomic, retain, nullable) NSNumber* recycle;
// NSString identifiers; nil when the core group has no light list. Setting
// nil drops the light list and every location.
@property(nonatomic, retain, nullable) NSArray<NSString*>* lightIdentifiers;
@property(nonatomic, readonly, nullable) YQDGroupState* groupState;
// Light identifier (NSString) to YQDGroupLightLocation; nil when the core
// group has no location list. A core location without light identifier has
// no key and is left out.
@property(nonatomic, readonly, nullable) NSDictionary<NSString*, YQDGroupLightLocation*>* lightLocations;
// Setting stores a copy: stream then answers a wrapper of the group's own
// copy, never the object passed in. nil removes the stream.
@property(nonatomic, retain, nullable) YQDGroupStream* stream;

// A new group without identifier, owned outright, no parent.
- (id)init;

// The identifiers of these lights (a compound light gives its members');
// the locations of lights that leave the group go. nil drops the light list
// and every location.
- (void)setLights:(nullable NSArray<YQDLightPoint*>*)lights;
// Appends the light's identifiers; nil does nothing. Locations untouched.
- (void)addLight:(nullable YQDLightPoint*)light;
// YES exactly when the core removed the light (answered 0); NO for nil or a
// light the group lacks. The light's locations go with it.
- (BOOL)removeLight:(nullable YQDLightPoint*)light;
// Keys are light identifiers (NSString), the keys lightLocations answers;
// values YQDGroupLightLocation. Each location is stored as a copy under its
// key (the object passed in is not changed); locations of lights the map
// does not name stay. A key that is no string is skipped with a warning, a
// value that is no location is skipped. @{} drops every location (an empty
// list stays); nil removes the location list.
- (void)setLightLocationsWithMap:(nullable NSDictionary<NSString*, YQDGroupLightLocation*>*)map;
// Sets location.lightIdentifier to light.identifier (this changes the
// caller's location object), then stores a copy of it in the group,
// replacing any location of that light. Either argument nil: nothing.
- (void)addLightLocation:(nullable YQDGroupLightLocation*)location forLight:(nullable YQDLightPoint*)light;
// YES exactly when the core answered 0; NO for nil or a light without
// location.
- (BOOL)removeLightLocation:(nullable YQDLightPoint*)light;

// Applies a YQDLightState or a YQDScene to every light of the group on the
// bridge, through the request queue, allowing connectionTypes. The block
// (may be nil) runs once on the main queue: RETURN_CODE_NULL_PARAMETER for nil,
// RETURN_CODE_NOT_SUPPORTED for any other kind of object,
// RETURN_CODE_BRIDGE_NOT_SET for a group outside a bridge state, else the
// bridge's answer.
- (void)apply:(YQDDomainObject*)object
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(nullable YQDCompletionHandler)handler;
@end

// A group's on-summary; read-only.
@interface YQDGroupState : YQDDomainObject

@property(nonatomic, readonly, nullable) NSNumber* any_on;
@property(nonatomic, readonly, nullable) NSNumber* all_on;

// A new empty state, owned outright, no parent.
- (id)init;
@end

// A group's streaming settings. The core ties the proxy values together: a
// proxy node sets the mode manual (automatic without one), and the automatic
// mode clears the node.
@interface YQDGroupStream : YQDDomainObject

@property(nonatomic, retain, nullable) NSNumber* active;
@property(nonatomic, readonly, nullable) NSString* owner;
// YQDProxyMode numbers; no mode, an unset mode and the mode none all read 0,
// and setting 0 removes the mode.
@property(nonatomic) int proxyMode;
@property(nonatomic, retain, nullable) NSString* proxyNode;

- (id)init;
@end

// The position of one light of an entertainment group.
@interface YQDGroupLightLocation : YQDDomainObject

@property(nonatomic, retain, nullable) NSString* lightIdentifier;
@property(nonatomic, retain, nullable) NSNumber* x;
@property(nonatomic, retain, nullable) NSNumber* y;
@property(nonatomic, retain, nullable) NSNumber* z;

- (id)init;
@end

NS_ASSUME_NONNULL_END
