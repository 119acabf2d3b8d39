// YQDBridgeCapabilities and its four entry classes.
#import "wrappers/objc/resource/YQDBridgeCapabilities+Private.h"

#include <memory>

#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "wrappers/objc/core/CoreView.h"

namespace {

// An entry's wrapper, by the most derived entry kind the core object answers.
struct YQDCapabilitiesEntryRow {
  zubsdk::DomainType type;
  YQDBridgeResourceCapabilities* (*wrap)(zubsdk::BridgeResourceCapabilities* entry, YQDDomainObject* parent,
                                         BOOL disposable);
};

const YQDCapabilitiesEntryRow YQD_CAPABILITIES_ENTRY_ROWS[] = {
    {zubsdk::DOMAIN_TYPE_SCENE_CAPABILITIES,
     [](zubsdk::BridgeResourceCapabilities* entry, YQDDomainObject* parent,
        BOOL disposable) -> YQDBridgeResourceCapabilities* {
       return [YQDBridgeSceneCapabilities wrapBridgeSceneCapabilities:dynamic_cast<zubsdk::BridgeSceneCapabilities*>(entry)
                                                           withParent:parent
                                                           disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_SENSOR_CAPABILITIES,
     [](zubsdk::BridgeResourceCapabilities* entry, YQDDomainObject* parent,
        BOOL disposable) -> YQDBridgeResourceCapabilities* {
       return [YQDBridgeSensorCapabilities
           wrapBridgeSensorCapabilities:dynamic_cast<zubsdk::BridgeSensorCapabilities*>(entry)
                             withParent:parent
                             disposable:disposable];
     }},
    {zubsdk::DOMAIN_TYPE_RULE_CAPABILITIES,
     [](zubsdk::BridgeResourceCapabilities* entry, YQDDomainObject* parent,
        BOOL disposable) -> YQDBridgeResourceCapabilities* {
       return [YQDBridgeRuleCapabilities wrapBridgeRuleCapabilities:dynamic_cast<zubsdk::BridgeRuleCapabilities*>(entry)
                                                         withParent:parent
                                                         disposable:disposable];
     }},
};

YQDBridgeResourceCapabilities* yqd_wrap_capabilities_entry(zubsdk::BridgeResourceCapabilities* entry,
                                                           YQDDomainObject* parent, BOOL disposable) {
  for (const YQDCapabilitiesEntryRow& row : YQD_CAPABILITIES_ENTRY_ROWS) {
    if (entry->is_of_type(row.type)) {
      return row.wrap(entry, parent, disposable);
    }
  }
  return [YQDBridgeResourceCapabilities wrapBridgeResourceCapabilities:entry withParent:parent disposable:disposable];
}

}  // namespace

// ------------------------------------------------------------ capabilities

@implementation YQDBridgeCapabilities

@dynamic bridgeResourceCapabilities;

- (id)initWithCppBridgeCapabilities:(std::shared_ptr<zubsdk::BridgeCapabilities>)capabilities
                         withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(capabilities)
                              withParent:parent];
}

- (void)dealloc {
  [_bridgeResourceCapabilities release];
  _bridgeResourceCapabilities = nil;
  [super dealloc];
}

- (std::shared_ptr<zubsdk::BridgeCapabilities>)cppBridgeCapabilities {
  return zubsdk_ios::core_view<zubsdk::BridgeCapabilities>(self);
}

+ (YQDBridgeCapabilities*)wrapBridgeCapabilities:(zubsdk::BridgeCapabilities*)capabilities
                                      withParent:(YQDDomainObject*)parent
                                      disposable:(BOOL)disposable {
  if (capabilities == nullptr) {
    return nil;
  }
  return [[[YQDBridgeCapabilities alloc] initWithCppBridgeCapabilities:zubsdk_ios::shared_core(capabilities, disposable)
                                                             withParent:parent] autorelease];
}

- (NSDictionary*)bridgeResourceCapabilities {
  if (_bridgeResourceCapabilities == nil) {
    [self loadBridgeResourceCapabilities];
  }
  return _bridgeResourceCapabilities;
}

- (YQDBridgeResourceCapabilities*)capabilitiesForDomainType:(YQDDomainType)domainType {
  return [[self bridgeResourceCapabilities] objectForKey:[NSNumber numberWithInt:domainType]];
}

// The entries stay owned by the core object: the wrappers are views of them.
- (void)loadBridgeResourceCapabilities {
  std::shared_ptr<zubsdk::BridgeCapabilities> core = [self cppBridgeCapabilities];
  if (core == nullptr) {
    return;
  }
  const zubsdk::BridgeCapabilities::Entries entries = core->get_resource_capabilities();
  if (entries.empty()) {
    return;
  }
  NSMutableDictionary* loaded = [YQDBridgeResourceCapabilities wrapBridgeResourceCapabilitiesWithMap:entries
                                                                                           withParent:self
                                                                                           disposable:NO];
  [_bridgeResourceCapabilities release];
  _bridgeResourceCapabilities = [loaded retain];
}

- (void)orphanizeBridgeResourceCapabilities {
  for (YQDBridgeResourceCapabilities* entry in [_bridgeResourceCapabilities allValues]) {
    [entry orphanize];
  }
}

- (void)orphanizeBeforeFetch {
  [self orphanizeBridgeResourceCapabilities];
}

- (void)loadAfterFetch {
  [self loadBridgeResourceCapabilities];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"bridgeResourceCapabilities"];
  return keys;
}

@end

// ------------------------------------------------------------ one kind

@implementation YQDBridgeResourceCapabilities

@dynamic availableResources;

- (id)initWithCppBridgeResourceCapabilities:(std::shared_ptr<zubsdk::BridgeResourceCapabilities>)capabilities
                                 withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(capabilities)
                              withParent:parent];
}

- (std::shared_ptr<zubsdk::BridgeResourceCapabilities>)cppBridgeResourceCapabilities {
  return zubsdk_ios::core_view<zubsdk::BridgeResourceCapabilities>(self);
}

+ (YQDBridgeResourceCapabilities*)wrapBridgeResourceCapabilities:(zubsdk::BridgeResourceCapabilities*)capabilities
                                                      withParent:(YQDDomainObject*)parent
                                                      disposable:(BOOL)disposable {
  if (capabilities == nullptr) {
    return nil;
  }
  return [[[YQDBridgeResourceCapabilities alloc]
      initWithCppBridgeResourceCapabilities:zubsdk_ios::shared_core(capabilities, disposable)
                                 withParent:parent] autorelease];
}

+ (NSMutableDictionary*)
    wrapBridgeResourceCapabilitiesWithMap:(const std::map<zubsdk::DomainType, zubsdk::BridgeResourceCapabilities*>&)map
                               withParent:(YQDDomainObject*)parent
                               disposable:(BOOL)disposable {
  NSMutableDictionary* dictionary = [NSMutableDictionary dictionaryWithCapacity:map.size()];
  for (const auto& entry : map) {
    if (entry.second == nullptr) {
      continue;
    }
    YQDBridgeResourceCapabilities* wrapper = yqd_wrap_capabilities_entry(entry.second, parent, disposable);
    [dictionary setObject:wrapper forKey:[NSNumber numberWithInt:static_cast<int>(entry.first)]];
  }
  return dictionary;
}

- (NSNumber*)availableResources {
  return [YQDClipTypesWrapper
      wrapClipInteger:zubsdk_ios::core_value<zubsdk::BridgeResourceCapabilities>(
                          self, &zubsdk::BridgeResourceCapabilities::get_available_resources)];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"availableResources"];
  return keys;
}

@end

@implementation YQDBridgeSceneCapabilities

@dynamic availableLightStates;

- (id)initWithCppBridgeSceneCapabilities:(std::shared_ptr<zubsdk::BridgeSceneCapabilities>)capabilities
                              withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(capabilities)
                              withParent:parent];
}

- (std::shared_ptr<zubsdk::BridgeSceneCapabilities>)cppBridgeSceneCapabilities {
  return zubsdk_ios::core_view<zubsdk::BridgeSceneCapabilities>(self);
}

+ (YQDBridgeSceneCapabilities*)wrapBridgeSceneCapabilities:(zubsdk::BridgeSceneCapabilities*)capabilities
                                                withParent:(YQDDomainObject*)parent
                                                disposable:(BOOL)disposable {
  if (capabilities == nullptr) {
    return nil;
  }
  return [[[YQDBridgeSceneCapabilities alloc]
      initWithCppBridgeSceneCapabilities:zubsdk_ios::shared_core(capabilities, disposable)
                              withParent:parent] autorelease];
}

- (NSNumber*)availableLightStates {
  return [YQDClipTypesWrapper
      wrapClipInteger:zubsdk_ios::core_value<zubsdk::BridgeSceneCapabilities>(
                          self, &zubsdk::BridgeSceneCapabilities::get_availabe_light_states)];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"availableLightStates"];
  return keys;
}

@end

@implementation YQDBridgeSensorCapabilities

@synthesize availableSensorsPerSubTypeArray = _availableSensorsPerSubTypeArray;
@dynamic availableSensorsPerSubType;

- (id)initWithCppBridgeSensorCapabilities:(std::shared_ptr<zubsdk::BridgeSensorCapabilities>)capabilities
                               withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(capabilities)
                              withParent:parent];
}

- (void)dealloc {
  [_availableSensorsPerSubTypeArray release];
  _availableSensorsPerSubTypeArray = nil;
  [super dealloc];
}

- (std::shared_ptr<zubsdk::BridgeSensorCapabilities>)cppBridgeSensorCapabilities {
  return zubsdk_ios::core_view<zubsdk::BridgeSensorCapabilities>(self);
}

+ (YQDBridgeSensorCapabilities*)wrapBridgeSensorCapabilities:(zubsdk::BridgeSensorCapabilities*)capabilities
                                                  withParent:(YQDDomainObject*)parent
                                                  disposable:(BOOL)disposable {
  if (capabilities == nullptr) {
    return nil;
  }
  return [[[YQDBridgeSensorCapabilities alloc]
      initWithCppBridgeSensorCapabilities:zubsdk_ios::shared_core(capabilities, disposable)
                               withParent:parent] autorelease];
}

- (NSArray*)availableSensorsPerSubType {
  if (_availableSensorsPerSubTypeArray == nil) {
    [self loadAvailableSensorsPerSubType];
  }
  return _availableSensorsPerSubTypeArray;
}

// An unset count takes its place as NSNull, so the sub types keep their
// indexes.
- (void)loadAvailableSensorsPerSubType {
  std::shared_ptr<zubsdk::BridgeSensorCapabilities> core = [self cppBridgeSensorCapabilities];
  if (core == nullptr) {
    return;
  }
  NSMutableArray* loaded = [NSMutableArray arrayWithCapacity:zubsdk::BridgeSensorCapabilities::SUB_TYPE_COUNT];
  for (const zubsdk::clip::Integer* count : core->get_available_sensors_per_sub_type()) {
    NSNumber* wrapped = [YQDClipTypesWrapper wrapClipInteger:const_cast<zubsdk::clip::Integer*>(count)];
    [loaded addObject:wrapped == nil ? static_cast<id>([NSNull null]) : wrapped];
  }
  [self setAvailableSensorsPerSubTypeArray:loaded];
}

- (NSNumber*)availableSensorsForSubType:(int)subType {
  NSArray* counts = [self availableSensorsPerSubType];
  if (subType < 0 || static_cast<NSUInteger>(subType) >= [counts count]) {
    return nil;
  }
  id count = [counts objectAtIndex:static_cast<NSUInteger>(subType)];
  return [count isKindOfClass:[NSNumber class]] ? static_cast<NSNumber*>(count) : nil;
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"availableSensorsPerSubType"];
  return keys;
}

@end

@implementation YQDBridgeRuleCapabilities

@dynamic availableConditions, availableActions;

- (id)initWithCppBridgeRuleCapabilities:(std::shared_ptr<zubsdk::BridgeRuleCapabilities>)capabilities
                             withParent:(YQDDomainObject*)parent {
  return [self initWithCppBridgeResource:std::static_pointer_cast<zubsdk::IBridgeResource>(capabilities)
                              withParent:parent];
}

- (std::shared_ptr<zubsdk::BridgeRuleCapabilities>)cppBridgeRuleCapabilities {
  return zubsdk_ios::core_view<zubsdk::BridgeRuleCapabilities>(self);
}

+ (YQDBridgeRuleCapabilities*)wrapBridgeRuleCapabilities:(zubsdk::BridgeRuleCapabilities*)capabilities
                                              withParent:(YQDDomainObject*)parent
                                              disposable:(BOOL)disposable {
  if (capabilities == nullptr) {
    return nil;
  }
  return [[[YQDBridgeRuleCapabilities alloc]
      initWithCppBridgeRuleCapabilities:zubsdk_ios::shared_core(capabilities, disposable)
                             withParent:parent] autorelease];
}

- (NSNumber*)availableConditions {
  return [YQDClipTypesWrapper
      wrapClipInteger:zubsdk_ios::core_value<zubsdk::BridgeRuleCapabilities>(
                          self, &zubsdk::BridgeRuleCapabilities::get_available_conditions)];
}

- (NSNumber*)availableActions {
  return [YQDClipTypesWrapper
      wrapClipInteger:zubsdk_ios::core_value<zubsdk::BridgeRuleCapabilities>(
                          self, &zubsdk::BridgeRuleCapabilities::get_available_actions)];
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"availableConditions"];
  [keys addObject:@"availableActions"];
  return keys;
}

@end
