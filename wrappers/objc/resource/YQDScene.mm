// YQDScene and YQDSceneAppData.
#import "wrappers/objc/resource/YQDScene+Private.h"

#include <memory>

#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/core/CoreView.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"

namespace {

using zubsdk::Scene;
using zubsdk::SceneAppData;
using zubsdk_ios::core_value;
using zubsdk_ios::set_core_value;

// The core light a light wrapper views; null for nil or another kind.
const zubsdk::LightPoint* yqd_scene_core_light(YQDLightPoint* light) {
  return light == nil ? nullptr : [light cppLightPoint].get();
}

const zubsdk::LightState* yqd_scene_core_state(YQDLightState* state) {
  return state == nil ? nullptr : [state cppLightState].get();
}

}  // namespace

@implementation YQDScene

@dynamic active, owner, recycle, locked, lastUpdated, picture, version;

- (id)init {
  return [self initWithCppScene:std::make_shared<Scene>() withParent:nil];
}

- (id)initWithCppScene:(std::shared_ptr<Scene>)scene withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(scene) withParent:parent];
}

- (void)dealloc {
  [_lights release];
  _lights = nil;
  [_lightIdentifiers release];
  _lightIdentifiers = nil;
  [_sceneAppData release];
  _sceneAppData = nil;
  [super dealloc];
}

- (std::shared_ptr<Scene>)cppScene {
  return zubsdk_ios::core_view<Scene>(self);
}

+ (YQDScene*)wrapScene:(Scene*)scene withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable {
  if (scene == nullptr) {
    return nil;
  }
  std::shared_ptr<Scene> held = zubsdk_ios::shared_core(scene, disposable);
  return [[[YQDScene alloc] initWithCppScene:held withParent:parent] autorelease];
}

// ------------------------------------------------------------ plain values

- (NSNumber*)active {
  return [YQDClipTypesWrapper wrapClipBool:core_value<Scene>(self, &Scene::get_is_active)];
}

- (NSString*)owner {
  return [YQDClipTypesWrapper wrapClipString:core_value<Scene>(self, &Scene::get_owner)];
}

- (void)setOwner:(NSString*)owner {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:owner];
  set_core_value<Scene>(self, &Scene::set_owner, value.get());
}

- (NSNumber*)recycle {
  return [YQDClipTypesWrapper wrapClipBool:core_value<Scene>(self, &Scene::get_recycle)];
}

- (void)setRecycle:(NSNumber*)recycle {
  std::unique_ptr<zubsdk::clip::Boolean> value = [YQDClipTypesWrapper unwrapClipBool:recycle];
  set_core_value<Scene>(self, &Scene::set_recycle, value.get());
}

- (NSNumber*)locked {
  return [YQDClipTypesWrapper wrapClipBool:core_value<Scene>(self, &Scene::get_locked)];
}

- (NSDate*)lastUpdated {
  return [YQDClipTypesWrapper wrapClipDate:core_value<Scene>(self, &Scene::get_last_updated)];
}

- (NSString*)picture {
  return [YQDClipTypesWrapper wrapClipString:core_value<Scene>(self, &Scene::get_picture)];
}

- (void)setPicture:(NSString*)picture {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:picture];
  set_core_value<Scene>(self, &Scene::set_picture, value.get());
}

- (NSNumber*)version {
  return [YQDClipTypesWrapper wrapClipInteger:core_value<Scene>(self, &Scene::get_version)];
}

- (void)setTransitionTime:(NSNumber*)transitionTime {
  std::unique_ptr<zubsdk::clip::Integer> value = [YQDClipTypesWrapper unwrapClipInteger:transitionTime];
  set_core_value<Scene>(self, &Scene::set_transition_time, value.get());
}

- (void)setStoreLightState:(NSNumber*)storeLightState {
  std::unique_ptr<zubsdk::clip::Boolean> value = [YQDClipTypesWrapper unwrapClipBool:storeLightState];
  set_core_value<Scene>(self, &Scene::set_store_light_state, value.get());
}

// ------------------------------------------------------------ caches

- (void)loadLights {
  std::shared_ptr<Scene> scene = [self cppScene];
  if (scene == nullptr || scene->get_lights() == nullptr) {
    return;
  }
  NSArray* loaded = [YQDLightPoint wrapLightArray:scene->get_lights() withParent:self disposable:NO];
  [_lights release];
  _lights = [loaded retain];
}

- (void)orphanizeLights {
  for (YQDLightPoint* light in _lights) {
    [light orphanize];
  }
}

- (void)loadLightIdentifiers {
  std::shared_ptr<Scene> scene = [self cppScene];
  if (scene == nullptr || scene->get_light_identifiers() == nullptr) {
    return;
  }
  NSArray* loaded = [YQDClipTypesWrapper wrapClipStringArray:scene->get_light_identifiers()];
  [_lightIdentifiers release];
  _lightIdentifiers = [loaded retain];
}

- (void)loadSceneAppData {
  std::shared_ptr<Scene> scene = [self cppScene];
  if (scene == nullptr || scene->get_scene_app_data() == nullptr) {
    return;
  }
  YQDSceneAppData* loaded =
      [YQDSceneAppData wrapSceneAppData:const_cast<SceneAppData*>(scene->get_scene_app_data())
                             withParent:self
                             disposable:NO];
  [_sceneAppData release];
  _sceneAppData = [loaded retain];
}

- (void)orphanizeSceneAppData {
  [_sceneAppData orphanize];
}

- (void)dropLightCaches {
  [_lights release];
  _lights = nil;
  [_lightIdentifiers release];
  _lightIdentifiers = nil;
}

- (NSArray*)lights {
  if (_lights == nil) {
    [self loadLights];
  }
  return _lights;
}

- (NSArray*)lightIdentifiers {
  if (_lightIdentifiers == nil) {
    [self loadLightIdentifiers];
  }
  return _lightIdentifiers;
}

- (YQDSceneAppData*)sceneAppData {
  if (_sceneAppData == nil) {
    [self loadSceneAppData];
  }
  return _sceneAppData;
}

// ------------------------------------------------------------ mutators

- (void)setLights:(NSArray*)lights {
  std::unique_ptr<zubsdk::clip::Array<zubsdk::LightPoint>> converted = [YQDLightPoint unwrapLightArray:lights];
  [self orphanizeLights];
  std::shared_ptr<Scene> scene = [self cppScene];
  if (scene == nullptr) {
    return;
  }
  scene->set_lights(converted.get());
  if (converted == nullptr) {
    [self dropLightCaches];
    return;
  }
  [self loadLightIdentifiers];
  [self loadLights];
}

- (void)setLightIdentifiers:(NSArray*)lightIdentifiers {
  std::unique_ptr<zubsdk::clip::Array<zubsdk::clip::String>> identifiers =
      [YQDClipTypesWrapper unwrapClipStringArray:lightIdentifiers];
  [self orphanizeLights];
  std::shared_ptr<Scene> scene = [self cppScene];
  if (scene == nullptr) {
    return;
  }
  scene->set_light_identifiers(identifiers.get(), nullptr);
  if (identifiers == nullptr) {
    [self dropLightCaches];
    return;
  }
  [self loadLights];
  [self loadLightIdentifiers];
}

- (void)addLight:(YQDLightPoint*)light {
  std::shared_ptr<Scene> scene = [self cppScene];
  if (light == nil || scene == nullptr) {
    return;
  }
  [self orphanizeLights];
  scene->add_light(yqd_scene_core_light(light));
  [self loadLights];
  [self loadLightIdentifiers];
}

- (BOOL)removeLight:(YQDLightPoint*)light {
  std::shared_ptr<Scene> scene = [self cppScene];
  if (light == nil || scene == nullptr) {
    return NO;
  }
  [self orphanizeLights];
  const zubsdk::ReturnCode code = scene->remove_light(yqd_scene_core_light(light));
  [self loadLights];
  [self loadLightIdentifiers];
  return code == zubsdk::RETURN_CODE_SUCCESS ? YES : NO;
}

- (int)setLightState:(YQDLightState*)state forLightIdentifier:(NSString*)identifier {
  if (state == nil || identifier == nil) {
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  std::shared_ptr<Scene> scene = [self cppScene];
  if (scene == nullptr) {
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  std::unique_ptr<zubsdk::clip::String> converted = [YQDClipTypesWrapper unwrapClipString:identifier];
  [self orphanizeLights];
  const zubsdk::ReturnCode code =
      scene->set_state_for_light_identifier(converted.get(), yqd_scene_core_state(state), nullptr);
  [self loadLights];
  [self loadLightIdentifiers];
  return static_cast<int>(code);
}

- (int)setLightState:(YQDLightState*)state forLight:(YQDLightPoint*)light {
  if (state == nil || light == nil) {
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  std::shared_ptr<Scene> scene = [self cppScene];
  if (scene == nullptr) {
    return zubsdk::RETURN_CODE_NULL_PARAMETER;
  }
  [self orphanizeLights];
  const zubsdk::ReturnCode code = scene->set_state_for_light(yqd_scene_core_light(light), yqd_scene_core_state(state));
  [self loadLights];
  [self loadLightIdentifiers];
  return static_cast<int>(code);
}

- (void)setSceneAppData:(YQDSceneAppData*)sceneAppData {
  [self orphanizeSceneAppData];
  std::shared_ptr<Scene> scene = [self cppScene];
  if (scene == nullptr) {
    return;
  }
  if (sceneAppData == nil) {
    scene->set_scene_app_data(nullptr);
    [_sceneAppData release];
    _sceneAppData = nil;
    return;
  }
  scene->set_scene_app_data([sceneAppData cppSceneAppData].get());
  [self loadSceneAppData];
}

- (void)recallSceneWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes completionHandler:(YQDCompletionHandler)handler {
  std::shared_ptr<Scene> scene = [self cppScene];
  if (scene == nullptr) {
    return;
  }
  scene->recall(static_cast<zubsdk::BridgeConnectionType>(connectionTypes),
                zubsdk_ios::make_completion_adapter(handler));
}

// ------------------------------------------------------------ fetch

- (void)orphanizeBeforeFetch {
  [self orphanizeLights];
  [self orphanizeSceneAppData];
}

- (void)loadAfterFetch {
  [self loadLightIdentifiers];
  [self loadLights];
  [self loadSceneAppData];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[
    @"lights", @"lightIdentifiers", @"active", @"owner", @"recycle", @"locked", @"lastUpdated", @"picture", @"version"
  ]];
  return keys;
}

@end

@implementation YQDSceneAppData

@dynamic version, data;

- (id)init {
  return [self initWithCppSceneAppData:std::make_shared<SceneAppData>() withParent:nil];
}

- (id)initWithCppSceneAppData:(std::shared_ptr<SceneAppData>)appData withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(appData) withParent:parent];
}

- (std::shared_ptr<SceneAppData>)cppSceneAppData {
  return zubsdk_ios::core_view<SceneAppData>(self);
}

- (NSNumber*)version {
  return [YQDClipTypesWrapper wrapClipInteger:core_value<SceneAppData>(self, &SceneAppData::get_version)];
}

- (void)setVersion:(NSNumber*)version {
  std::unique_ptr<zubsdk::clip::Integer> value = [YQDClipTypesWrapper unwrapClipInteger:version];
  set_core_value<SceneAppData>(self, &SceneAppData::set_version, value.get());
}

- (NSString*)data {
  return [YQDClipTypesWrapper wrapClipString:core_value<SceneAppData>(self, &SceneAppData::get_data)];
}

- (void)setData:(NSString*)data {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:data];
  set_core_value<SceneAppData>(self, &SceneAppData::set_data, value.get());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"version", @"data" ]];
  return keys;
}

+ (YQDSceneAppData*)wrapSceneAppData:(SceneAppData*)appData
                          withParent:(YQDDomainObject*)parent
                          disposable:(BOOL)disposable {
  if (appData == nullptr) {
    return nil;
  }
  return [[[YQDSceneAppData alloc] initWithCppSceneAppData:zubsdk_ios::shared_core(appData, disposable)
                                                withParent:parent] autorelease];
}

@end
