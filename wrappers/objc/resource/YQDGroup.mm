// YQDGroup, YQDGroupState, YQDGroupStream and YQDGroupLightLocation.
#import "wrappers/objc/resource/YQDGroup+Private.h"

#include <memory>
#include <utility>

#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/core/CoreView.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#include "support/logging/Log.h"

namespace {

using zubsdk::Group;
using zubsdk::GroupLightLocation;
using zubsdk::GroupStream;
using zubsdk_ios::core_value;
using zubsdk_ios::set_core_value;

void yqd_group_log(zubsdk_lib::log::LogType type, NSString* text) {
  namespace log = zubsdk_lib::log;
  log::log << type << log::LOG_COMPONENT_TYPE_WRAPPER << [text UTF8String] << log::endl;
}

// The core light a light wrapper views; null for nil or another kind.
const zubsdk::LightPoint* yqd_group_core_light(YQDLightPoint* light) {
  return light == nil ? nullptr : [light cppLightPoint].get();
}

NSNumber* yqd_group_location_double(YQDDomainObject* location,
                                    const zubsdk::clip::Double* (GroupLightLocation::*getter)() const) {
  return [YQDClipTypesWrapper wrapClipDouble:core_value<GroupLightLocation>(location, getter)];
}

void yqd_set_group_location_double(YQDDomainObject* location,
                                   void (GroupLightLocation::*setter)(const zubsdk::clip::Double*), NSNumber* number) {
  std::unique_ptr<zubsdk::clip::Double> value = [YQDClipTypesWrapper unwrapClipDouble:number];
  set_core_value<GroupLightLocation>(location, setter, value.get());
}

}  // namespace

@implementation YQDGroup

@dynamic type, groupClass, modelId, recycle;

- (id)init {
  return [self initWithCppGroup:std::make_shared<Group>() withParent:nil];
}

- (id)initWithCppGroup:(std::shared_ptr<Group>)group withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(group) withParent:parent];
}

- (void)dealloc {
  [_lightIdentifiers release];
  _lightIdentifiers = nil;
  [_groupState release];
  _groupState = nil;
  [_lightLocations release];
  _lightLocations = nil;
  [_stream release];
  _stream = nil;
  [super dealloc];
}

- (std::shared_ptr<Group>)cppGroup {
  return zubsdk_ios::core_view<Group>(self);
}

+ (YQDGroup*)wrapGroup:(Group*)group withParent:(YQDDomainObject*)parent disposable:(BOOL)disposable {
  if (group == nullptr) {
    return nil;
  }
  std::shared_ptr<Group> held = zubsdk_ios::shared_core(group, disposable);
  return [[[YQDGroup alloc] initWithCppGroup:held withParent:parent] autorelease];
}

// ------------------------------------------------------------ plain values

- (int)type {
  return [YQDGroupTypeWrapper wrapClipGroupType:core_value<Group>(self, &Group::get_group_type)];
}

- (void)setType:(int)type {
  std::unique_ptr<zubsdk::clip::GroupType> value =
      [YQDGroupTypeWrapper unwrapClipGroupType:static_cast<YQDGroupType>(type)];
  set_core_value<Group>(self, &Group::set_group_type, value.get());
}

- (int)groupClass {
  return [YQDGroupClassWrapper wrapClipGroupClass:core_value<Group>(self, &Group::get_group_class)];
}

- (void)setGroupClass:(int)groupClass {
  std::unique_ptr<zubsdk::clip::GroupClass> value =
      [YQDGroupClassWrapper unwrapClipGroupClass:static_cast<YQDGroupClass>(groupClass)];
  set_core_value<Group>(self, &Group::set_group_class, value.get());
}

- (NSString*)modelId {
  return [YQDClipTypesWrapper wrapClipString:core_value<Group>(self, &Group::get_model_id)];
}

- (NSNumber*)recycle {
  return [YQDClipTypesWrapper wrapClipBool:core_value<Group>(self, &Group::get_recycle)];
}

- (void)setRecycle:(NSNumber*)recycle {
  std::unique_ptr<zubsdk::clip::Boolean> value = [YQDClipTypesWrapper unwrapClipBool:recycle];
  set_core_value<Group>(self, &Group::set_recycle, value.get());
}

// ------------------------------------------------------------ caches

- (void)loadLightIdentifiers {
  std::shared_ptr<Group> group = [self cppGroup];
  if (group == nullptr || group->get_light_identifiers() == nullptr) {
    return;
  }
  NSArray* loaded = [YQDClipTypesWrapper wrapClipStringArray:group->get_light_identifiers()];
  [_lightIdentifiers release];
  _lightIdentifiers = [loaded retain];
}

- (void)loadGroupState {
  std::shared_ptr<Group> group = [self cppGroup];
  if (group == nullptr || group->get_group_state() == nullptr) {
    return;
  }
  YQDGroupState* loaded =
      [YQDGroupState wrapGroupState:const_cast<zubsdk::GroupState*>(group->get_group_state())
                         withParent:self
                         disposable:NO];
  [_groupState release];
  _groupState = [loaded retain];
}

- (void)orphanizeGroupState {
  [_groupState orphanize];
}

- (void)loadLightLocations {
  std::shared_ptr<Group> group = [self cppGroup];
  if (group == nullptr || group->get_light_locations() == nullptr) {
    return;
  }
  NSDictionary* loaded = [YQDGroupLightLocation wrapGroupLightLocationsArray:group->get_light_locations()
                                                                  withParent:self
                                                                  disposable:NO];
  [_lightLocations release];
  _lightLocations = [loaded retain];
}

- (void)orphanizeLightLocations {
  for (YQDGroupLightLocation* location in [_lightLocations allValues]) {
    [location orphanize];
  }
}

- (void)loadStream {
  std::shared_ptr<Group> group = [self cppGroup];
  if (group == nullptr || group->get_stream() == nullptr) {
    return;
  }
  YQDGroupStream* loaded = [YQDGroupStream wrapGroupStream:const_cast<GroupStream*>(group->get_stream())
                                                withParent:self
                                                disposable:NO];
  [_stream release];
  _stream = [loaded retain];
}

- (void)orphanizeStream {
  [_stream orphanize];
}

- (void)dropLightCaches {
  [_lightIdentifiers release];
  _lightIdentifiers = nil;
  [_lightLocations release];
  _lightLocations = nil;
}

- (NSArray*)lightIdentifiers {
  if (_lightIdentifiers == nil) {
    [self loadLightIdentifiers];
  }
  return _lightIdentifiers;
}

- (YQDGroupState*)groupState {
  if (_groupState == nil) {
    [self loadGroupState];
  }
  return _groupState;
}

- (NSDictionary*)lightLocations {
  if (_lightLocations == nil) {
    [self loadLightLocations];
  }
  return _lightLocations;
}

- (YQDGroupStream*)stream {
  if (_stream == nil) {
    [self loadStream];
  }
  return _stream;
}

// ------------------------------------------------------------ mutators

- (void)setLightIdentifiers:(NSArray*)lightIdentifiers {
  std::unique_ptr<zubsdk::clip::Array<zubsdk::clip::String>> identifiers =
      [YQDClipTypesWrapper unwrapClipStringArray:lightIdentifiers];
  [self orphanizeLightLocations];
  std::shared_ptr<Group> group = [self cppGroup];
  if (group == nullptr) {
    return;
  }
  if (identifiers == nullptr) {
    group->set_lights(nullptr);
    [self dropLightCaches];
    return;
  }
  group->set_light_identifiers(identifiers.get(), nullptr);
  [self loadLightIdentifiers];
  [self loadLightLocations];
}

- (void)setLights:(NSArray*)lights {
  [self orphanizeLightLocations];
  std::shared_ptr<Group> group = [self cppGroup];
  if (group == nullptr) {
    return;
  }
  if (lights == nil) {
    group->set_lights(nullptr);
    [self dropLightCaches];
    return;
  }
  std::unique_ptr<zubsdk::clip::Array<zubsdk::LightPoint>> converted = [YQDLightPoint unwrapLightArray:lights];
  group->set_lights(converted.get());
  [self loadLightIdentifiers];
  [self loadLightLocations];
}

- (void)addLight:(YQDLightPoint*)light {
  std::shared_ptr<Group> group = [self cppGroup];
  if (light == nil || group == nullptr) {
    return;
  }
  group->add_light(yqd_group_core_light(light));
  [self loadLightIdentifiers];
}

- (BOOL)removeLight:(YQDLightPoint*)light {
  std::shared_ptr<Group> group = [self cppGroup];
  if (light == nil || group == nullptr) {
    return NO;
  }
  [self orphanizeLightLocations];
  const zubsdk::ReturnCode code = group->remove_light(yqd_group_core_light(light));
  if (code == zubsdk::RETURN_CODE_SUCCESS) {
    [self loadLightIdentifiers];
  }
  [self loadLightLocations];
  return code == zubsdk::RETURN_CODE_SUCCESS ? YES : NO;
}

- (void)setLightLocationsWithMap:(NSDictionary*)map {
  [self orphanizeLightLocations];
  std::shared_ptr<Group> group = [self cppGroup];
  if (group == nullptr) {
    return;
  }
  if (map == nil) {
    group->set_light_locations(nullptr, nullptr);
    [_lightLocations release];
    _lightLocations = nil;
    return;
  }
  if ([map count] == 0) {
    const Group::LightLocations none{zubsdk_lib::Vector<GroupLightLocation*>()};
    group->set_light_locations(&none, nullptr);
    [self loadLightLocations];
    return;
  }
  for (id key in map) {
    if (![key isKindOfClass:[NSString class]]) {
      yqd_group_log(zubsdk_lib::log::LOG_TYPE_WARNING,
                    [NSString stringWithFormat:@"YQDGroup: light location key of class %@ is not a light identifier, "
                                               @"skipped",
                                               NSStringFromClass([key class])]);
      continue;
    }
    id value = [map objectForKey:key];
    std::shared_ptr<GroupLightLocation> location =
        [value isKindOfClass:[YQDGroupLightLocation class]] ? [value cppGroupLightLocation] : nullptr;
    if (location == nullptr) {
      continue;
    }
    // The location goes in under its key; the caller's object keeps its own
    // identifier.
    const std::unique_ptr<GroupLightLocation> placed(location->clone());
    std::unique_ptr<zubsdk::clip::String> identifier = [YQDClipTypesWrapper unwrapClipString:key];
    placed->set_light_identifier(identifier.get());
    group->add_light_location(placed.get(), nullptr);
  }
  [self loadLightLocations];
}

- (void)addLightLocation:(YQDGroupLightLocation*)location forLight:(YQDLightPoint*)light {
  std::shared_ptr<Group> group = [self cppGroup];
  if (location == nil || light == nil || group == nullptr) {
    return;
  }
  [location setLightIdentifier:[light identifier]];
  [self orphanizeLightLocations];
  group->add_light_location([location cppGroupLightLocation].get(), nullptr);
  [self loadLightLocations];
}

- (BOOL)removeLightLocation:(YQDLightPoint*)light {
  std::shared_ptr<Group> group = [self cppGroup];
  if (light == nil || group == nullptr) {
    return NO;
  }
  [self orphanizeLightLocations];
  const zubsdk::ReturnCode code = group->remove_light_location(yqd_group_core_light(light));
  [self loadLightLocations];
  return code == zubsdk::RETURN_CODE_SUCCESS ? YES : NO;
}

- (void)setStream:(YQDGroupStream*)stream {
  [self orphanizeStream];
  std::shared_ptr<Group> group = [self cppGroup];
  if (group == nullptr) {
    return;
  }
  if (stream == nil) {
    group->set_stream(nullptr);
    [_stream release];
    _stream = nil;
    return;
  }
  group->set_stream([stream cppGroupStream].get());
  [self loadStream];
}

- (void)apply:(YQDDomainObject*)object
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  std::shared_ptr<Group> group = [self cppGroup];
  if (group == nullptr) {
    return;
  }
  std::shared_ptr<zubsdk::IDomainObject> applied = object == nil ? nullptr : [object cppDomainObject];
  group->apply(applied.get(), static_cast<zubsdk::BridgeConnectionType>(connectionTypes),
               zubsdk_ios::make_completion_adapter(handler));
}

// ------------------------------------------------------------ fetch

- (void)orphanizeBeforeFetch {
  [self orphanizeGroupState];
  [self orphanizeLightLocations];
  [self orphanizeStream];
}

// The light identifiers are reloaded too, so a fetch never leaves the array
// read before it in place of the fetched one.
- (void)loadAfterFetch {
  [self loadGroupState];
  [self loadLightLocations];
  [self loadStream];
  [self loadLightIdentifiers];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[
    @"type", @"modelId", @"recycle", @"groupState", @"lightLocations", @"stream", @"lightIdentifiers"
  ]];
  return keys;
}

@end

@implementation YQDGroupState

@dynamic any_on, all_on;

- (id)init {
  return [self initWithCppGroupState:std::make_shared<zubsdk::GroupState>() withParent:nil];
}

- (id)initWithCppGroupState:(std::shared_ptr<zubsdk::GroupState>)state withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(state) withParent:parent];
}

- (std::shared_ptr<zubsdk::GroupState>)cppGroupState {
  return zubsdk_ios::core_view<zubsdk::GroupState>(self);
}

- (NSNumber*)any_on {
  return [YQDClipTypesWrapper wrapClipBool:core_value<zubsdk::GroupState>(self, &zubsdk::GroupState::get_any_on)];
}

- (NSNumber*)all_on {
  return [YQDClipTypesWrapper wrapClipBool:core_value<zubsdk::GroupState>(self, &zubsdk::GroupState::get_all_on)];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"any_on", @"all_on" ]];
  return keys;
}

+ (YQDGroupState*)wrapGroupState:(zubsdk::GroupState*)state
                      withParent:(YQDDomainObject*)parent
                      disposable:(BOOL)disposable {
  if (state == nullptr) {
    return nil;
  }
  return [[[YQDGroupState alloc] initWithCppGroupState:zubsdk_ios::shared_core(state, disposable)
                                            withParent:parent] autorelease];
}

@end

@implementation YQDGroupStream

@dynamic active, owner, proxyMode, proxyNode;

- (id)init {
  return [self initWithCppGroupStream:std::make_shared<GroupStream>() withParent:nil];
}

- (id)initWithCppGroupStream:(std::shared_ptr<GroupStream>)stream withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(stream) withParent:parent];
}

- (std::shared_ptr<GroupStream>)cppGroupStream {
  return zubsdk_ios::core_view<GroupStream>(self);
}

- (NSNumber*)active {
  return [YQDClipTypesWrapper wrapClipBool:core_value<GroupStream>(self, &GroupStream::is_active)];
}

- (void)setActive:(NSNumber*)active {
  std::unique_ptr<zubsdk::clip::Boolean> value = [YQDClipTypesWrapper unwrapClipBool:active];
  set_core_value<GroupStream>(self, &GroupStream::set_active, value.get());
}

- (NSString*)owner {
  return [YQDClipTypesWrapper wrapClipString:core_value<GroupStream>(self, &GroupStream::get_owner)];
}

- (int)proxyMode {
  return [YQDProxyModeWrapper wrapClipProxyMode:core_value<GroupStream>(self, &GroupStream::get_proxy_mode)];
}

- (void)setProxyMode:(int)proxyMode {
  std::unique_ptr<zubsdk::clip::ProxyMode> value =
      [YQDProxyModeWrapper unwrapClipProxyMode:static_cast<YQDProxyMode>(proxyMode)];
  set_core_value<GroupStream>(self, &GroupStream::set_proxy_mode, value.get());
}

- (NSString*)proxyNode {
  return [YQDClipTypesWrapper wrapClipString:core_value<GroupStream>(self, &GroupStream::get_proxy_node)];
}

- (void)setProxyNode:(NSString*)proxyNode {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:proxyNode];
  set_core_value<GroupStream>(self, &GroupStream::set_proxy_node, value.get());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"active", @"owner", @"proxyMode", @"proxyNode" ]];
  return keys;
}

+ (YQDGroupStream*)wrapGroupStream:(GroupStream*)stream
                        withParent:(YQDDomainObject*)parent
                        disposable:(BOOL)disposable {
  if (stream == nullptr) {
    return nil;
  }
  return [[[YQDGroupStream alloc] initWithCppGroupStream:zubsdk_ios::shared_core(stream, disposable)
                                              withParent:parent] autorelease];
}

@end

@implementation YQDGroupLightLocation

@dynamic lightIdentifier, x, y, z;

- (id)init {
  return [self initWithCppGroupLightLocation:std::make_shared<GroupLightLocation>() withParent:nil];
}

- (id)initWithCppGroupLightLocation:(std::shared_ptr<GroupLightLocation>)location withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:zubsdk_ios::as_domain_object(location) withParent:parent];
}

- (std::shared_ptr<GroupLightLocation>)cppGroupLightLocation {
  return zubsdk_ios::core_view<GroupLightLocation>(self);
}

- (NSString*)lightIdentifier {
  return [YQDClipTypesWrapper
      wrapClipString:core_value<GroupLightLocation>(self, &GroupLightLocation::get_light_identifier)];
}

- (void)setLightIdentifier:(NSString*)lightIdentifier {
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:lightIdentifier];
  set_core_value<GroupLightLocation>(self, &GroupLightLocation::set_light_identifier, value.get());
}

- (NSNumber*)x {
  return yqd_group_location_double(self, &GroupLightLocation::get_x);
}

- (void)setX:(NSNumber*)x {
  yqd_set_group_location_double(self, &GroupLightLocation::set_x, x);
}

- (NSNumber*)y {
  return yqd_group_location_double(self, &GroupLightLocation::get_y);
}

- (void)setY:(NSNumber*)y {
  yqd_set_group_location_double(self, &GroupLightLocation::set_y, y);
}

- (NSNumber*)z {
  return yqd_group_location_double(self, &GroupLightLocation::get_z);
}

- (void)setZ:(NSNumber*)z {
  yqd_set_group_location_double(self, &GroupLightLocation::set_z, z);
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObjectsFromArray:@[ @"lightIdentifier", @"x", @"y", @"z" ]];
  return keys;
}

+ (YQDGroupLightLocation*)wrapGroupLightLocation:(GroupLightLocation*)location
                                      withParent:(YQDDomainObject*)parent
                                      disposable:(BOOL)disposable {
  if (location == nullptr) {
    return nil;
  }
  return [[[YQDGroupLightLocation alloc] initWithCppGroupLightLocation:zubsdk_ios::shared_core(location, disposable)
                                                            withParent:parent] autorelease];
}

+ (NSMutableDictionary*)wrapGroupLightLocationsArray:(const zubsdk::clip::Array<GroupLightLocation>*)locations
                                          withParent:(YQDDomainObject*)parent
                                          disposable:(BOOL)disposable {
  if (locations == nullptr) {
    return nil;
  }
  NSMutableDictionary* wrapped = [NSMutableDictionary dictionary];
  for (GroupLightLocation* location : locations->elements()) {
    if (location == nullptr) {
      continue;
    }
    NSString* key =
        [YQDClipTypesWrapper wrapClipString:const_cast<zubsdk::clip::String*>(location->get_light_identifier())];
    if (key == nil) {
      yqd_group_log(zubsdk_lib::log::LOG_TYPE_DEBUG, @"YQDGroupLightLocation: a location without light identifier "
                                                     @"has no key, left out");
      continue;
    }
    YQDGroupLightLocation* wrapper = [YQDGroupLightLocation wrapGroupLightLocation:location
                                                                        withParent:parent
                                                                        disposable:disposable];
    [wrapped setObject:wrapper forKey:key];
  }
  return wrapped;
}

@end
