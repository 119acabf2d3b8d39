// A scene on a bridge: YQDScene wraps a core Scene (a named set of lights,
// each with the state it takes when the scene is recalled, and the scene's
// settings); YQDSceneAppData wraps the application data stored with it.
// Plain properties read and write the core object at each call, in memory
// only; nothing reaches the bridge until the scene is created, updated or
// recalled.
//
// Three properties are cached like a group's (YQDGroup.h): lights (light
// wrappers viewing the core scene's own lights, parent the scene, not
// disposable), lightIdentifiers (plain copies) and sceneAppData. Before a
// change that can free the core scene's lights the cached light wrappers are
// orphanized, so one the application kept stays valid with its old state. A
// light wrapper keeps the scene's core object alive, and so does its
// lightState: scene.lights[0].lightState stays valid after the scene wrapper
// and the light wrapper are gone.
//
// A scene made by init belongs to no bridge state: recall answers
// RETURN_CODE_BRIDGE_NOT_SET. Scenes taken from a bridge state belong to it.
// Used on one thread at a time, normally the main thread; recall's block runs
// on the main queue, refusals included.
#pragma once

#import <Foundation/Foundation.h>

#import "YQDBridgeResource.h"
#import "YQDTypes.h"

NS_ASSUME_NONNULL_BEGIN

@class YQDLightPoint;
@class YQDLightState;
@class YQDSceneAppData;

@interface YQDScene : YQDBridgeResource {
  NSArray<YQDLightPoint*>* _lights;
  NSArray<NSString*>* _lightIdentifiers;
  YQDSceneAppData* _sceneAppData;
}

// YQDLightPoint wrappers, each carrying its state in the scene; nil when the
// core scene has no lights. Setting stores copies (a compound light gives
// its members); nil drops the lights and the identifiers.
@property(nonatomic, retain, nullable) NSArray<YQDLightPoint*>* lights;
// NSString identifiers. Setting makes each a light without state; nil drops
// the lights and the identifiers.
@property(nonatomic, retain, nullable) NSArray<NSString*>* lightIdentifiers;
@property(nonatomic, readonly, nullable) NSNumber* active;
@property(nonatomic, retain, nullable) NSString* owner;
@property(nonatomic, retain, nullable) NSNumber* recycle;
@property(nonatomic, readonly, nullable) NSNumber* locked;
@property(nonatomic, readonly, nullable) NSDate* lastUpdated;
// Setting stores a copy: sceneAppData then answers a wrapper of the scene's
// own copy, never the object passed in. nil removes it.
@property(nonatomic, retain, nullable) YQDSceneAppData* sceneAppData;
@property(nonatomic, retain, nullable) NSString* picture;
@property(nonatomic, readonly, nullable) NSNumber* version;

// A new scene without identifier, owned outright, no parent.
- (id)init;

// Write-only values, sent in the scene's body when it is created or updated;
// nil unsets.
- (void)setTransitionTime:(nullable NSNumber*)transitionTime;
- (void)setStoreLightState:(nullable NSNumber*)storeLightState;

// Adds a copy of the light with its state, replacing a light of its
// identifier; nil does nothing. A light the core refuses (no identifier, an
// empty state) changes nothing; the core logs the refusal.
- (void)addLight:(nullable YQDLightPoint*)light;
// YES exactly when the core removed the light (answered 0); NO for nil or a
// light the scene does not wholly hold.
- (BOOL)removeLight:(nullable YQDLightPoint*)light;
// Gives the light of that identifier (added when missing) a copy of state.
// 0; RETURN_CODE_NULL_PARAMETER when either argument is nil;
// RETURN_CODE_WRONG_PARAMETER for a state with no value set (nothing changed).
- (int)setLightState:(YQDLightState*)state forLightIdentifier:(NSString*)identifier;
// The same for the identifiers of light.
- (int)setLightState:(YQDLightState*)state forLight:(YQDLightPoint*)light;

// Recalls the scene on the bridge (applies it to the bridge state's group
// "0", through the request queue), allowing connectionTypes. The block (may
// be nil) runs once on the main queue: RETURN_CODE_BRIDGE_NOT_SET for a scene
// outside a bridge state, else the bridge's answer.
- (void)recallSceneWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes
                        completionHandler:(nullable YQDCompletionHandler)handler;
@end

// A version number and a free text an application stores with a scene.
@interface YQDSceneAppData : YQDDomainObject

@property(nonatomic, retain, nullable) NSNumber* version;
@property(nonatomic, retain, nullable) NSString* data;

// New application data with both values unset, owned outright, no parent.
- (id)init;
@end

NS_ASSUME_NONNULL_END
