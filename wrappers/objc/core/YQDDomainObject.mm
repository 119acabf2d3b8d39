#import "wrappers/objc/core/YQDDomainObject+Private.h"

#include <memory>
#include <new>
#include <utility>

#import "wrappers/objc/bridge/YQDBridge+Private.h"
#import "wrappers/objc/core/BridgeResponseCallbackCompletionHandler.h"
#import "wrappers/objc/core/YQDClipTypesWrapper+Private.h"
#include "src/domain/types/clip/String.h"
#include "wrappers/objc/core/WrapKind.h"
#import "wrappers/objc/light/YQDLightPoint+Private.h"
#import "wrappers/objc/resource/YQDBridgeCapabilities+Private.h"
#import "wrappers/objc/resource/YQDGroup+Private.h"
#import "wrappers/objc/rule/YQDRule+Private.h"
#import "wrappers/objc/resource/YQDResourceLink+Private.h"
#import "wrappers/objc/resource/YQDScene+Private.h"
#import "wrappers/objc/resource/YQDSchedule+Private.h"
#import "wrappers/objc/resource/YQDTimeZones+Private.h"
#import "wrappers/objc/device/YQDCompoundDevice+Private.h"
#import "wrappers/objc/sensor/YQDSensorFamilies+Private.h"

// The C++ state of a wrapper: the wrapped core object and the pointer that
// keeps the root's core object alive.
struct YQDDomainObjectImpl {
  std::shared_ptr<zubsdk::IDomainObject> object;
  std::shared_ptr<zubsdk::IDomainObject> root_object;
};

namespace {

// The deleter of cppSharedPtr:disposable:. It deletes only a disposable
// object; get_deleter reads the flag to tell an owning pointer from a view.
struct YQDDisposableDeleter {
  bool disposable;
  void operator()(zubsdk::IDomainObject* object) const {
    if (disposable) {
      delete object;
    }
  }
};

// Whether holding pointer keeps its object alive: every pointer does but a
// non-disposable view.
bool yqd_pointer_owns(const std::shared_ptr<zubsdk::IDomainObject>& pointer) {
  const auto* deleter = std::get_deleter<YQDDisposableDeleter>(pointer);
  return deleter == nullptr || deleter->disposable;
}

// What a child of root holds to keep root's core object alive: root's own
// pointer when that owns the object; otherwise a pointer to the same object
// that shares ownership with root's keep-alive pointer (aliasing, no second
// deleter), so the chain reaches the wrapper that owns the core object.
std::shared_ptr<zubsdk::IDomainObject> yqd_keep_alive_of(YQDDomainObject* root) {
  if (root == nil) {
    return nullptr;
  }
  std::shared_ptr<zubsdk::IDomainObject> object = [root cppDomainObject];
  std::shared_ptr<zubsdk::IDomainObject> keeper = [root cppDomainObjectRoot];
  if (object == nullptr) {
    return keeper;
  }
  if (yqd_pointer_owns(object) || keeper == nullptr) {
    return object;
  }
  return std::shared_ptr<zubsdk::IDomainObject>(keeper, object.get());
}

// The class of each wrapper kind. A kind whose class does not exist yet is
// wrapped as nil.
Class yqd_wrapper_class_of(zubsdk_ios::WrapKind kind) {
  static const std::pair<zubsdk_ios::WrapKind, Class (*)()> rows[] = {
      {zubsdk_ios::WrapKind::DOMAIN_OBJECT, [] { return [YQDDomainObject class]; }},
      {zubsdk_ios::WrapKind::LIGHT_POINT, [] { return [YQDLightPoint class]; }},
      {zubsdk_ios::WrapKind::LIGHT_SOURCE, [] { return [YQDLightSource class]; }},
      {zubsdk_ios::WrapKind::MULTI_SOURCE_LUMINAIRE, [] { return [YQDMultiSourceLuminaire class]; }},
      {zubsdk_ios::WrapKind::GROUP, [] { return [YQDGroup class]; }},
      {zubsdk_ios::WrapKind::SCENE, [] { return [YQDScene class]; }},
      {zubsdk_ios::WrapKind::RESOURCE_LINK, [] { return [YQDResourceLink class]; }},
      {zubsdk_ios::WrapKind::COMPOUND_SENSOR, [] { return [YQDCompoundSensor class]; }},
      {zubsdk_ios::WrapKind::TEMPERATURE_SENSOR, [] { return [YQDTemperatureSensor class]; }},
      {zubsdk_ios::WrapKind::HUMIDITY_SENSOR, [] { return [YQDHumiditySensor class]; }},
      {zubsdk_ios::WrapKind::DAYLIGHT_SENSOR, [] { return [YQDDaylightSensor class]; }},
      {zubsdk_ios::WrapKind::LIGHT_LEVEL_SENSOR, [] { return [YQDLightLevelSensor class]; }},
      {zubsdk_ios::WrapKind::GENERIC_FLAG_SENSOR, [] { return [YQDGenericFlagSensor class]; }},
      {zubsdk_ios::WrapKind::GENERIC_STATUS_SENSOR, [] { return [YQDGenericStatusSensor class]; }},
      {zubsdk_ios::WrapKind::PRESENCE_SENSOR, [] { return [YQDPresenceSensor class]; }},
      {zubsdk_ios::WrapKind::GEOFENCE_SENSOR, [] { return [YQDGeofenceSensor class]; }},
      {zubsdk_ios::WrapKind::OPEN_CLOSE_SENSOR, [] { return [YQDOpenCloseSensor class]; }},
      {zubsdk_ios::WrapKind::SWITCH, [] { return [YQDSwitch class]; }},
      {zubsdk_ios::WrapKind::SENSOR, [] { return [YQDSensor class]; }},
      {zubsdk_ios::WrapKind::RULE, [] { return [YQDRule class]; }},
      {zubsdk_ios::WrapKind::WHITELIST_ENTRY, [] { return [YQDWhitelistEntry class]; }},
      {zubsdk_ios::WrapKind::TIME_ZONES, [] { return [YQDTimeZones class]; }},
      {zubsdk_ios::WrapKind::SCHEDULE, [] { return [YQDSchedule class]; }},
      {zubsdk_ios::WrapKind::TIMER, [] { return [YQDTimer class]; }},
      {zubsdk_ios::WrapKind::BRIDGE_CAPABILITIES, [] { return [YQDBridgeCapabilities class]; }},
  };
  for (const auto& row : rows) {
    if (row.first == kind) {
      return row.second();
    }
  }
  return Nil;
}

}  // namespace

@implementation YQDDomainObject

- (id)init {
  return [self initWithCppDomainObject:nullptr withParent:nil andRoot:nil];
}

- (id)initWithCppDomainObject:(std::shared_ptr<zubsdk::IDomainObject>)object {
  return [self initWithCppDomainObject:std::move(object) withParent:nil];
}

- (id)initWithCppDomainObject:(std::shared_ptr<zubsdk::IDomainObject>)object withParent:(YQDDomainObject*)parent {
  return [self initWithCppDomainObject:std::move(object) withParent:parent andRoot:parent];
}

- (id)initWithCppDomainObject:(std::shared_ptr<zubsdk::IDomainObject>)object
                   withParent:(YQDDomainObject*)parent
                      andRoot:(YQDDomainObject*)root {
  self = [super init];
  if (self == nil) {
    return nil;
  }
  _impl = new YQDDomainObjectImpl();
  _impl->object = std::move(object);
  _parent = parent;
  _root = root;
  _impl->root_object = yqd_keep_alive_of(root);
  return self;
}

- (void)dealloc {
  if (_impl != nullptr) {
    _impl->root_object.reset();
    _impl->object.reset();
    delete _impl;
    _impl = nullptr;
  }
  _parent = nil;
  _root = nil;
  [super dealloc];
}

- (YQDDomainObject*)parent {
  return _parent;
}

- (void)setParent:(YQDDomainObject*)parent {
  _parent = parent;
}

- (YQDDomainObject*)root {
  return _root;
}

- (void)setRoot:(YQDDomainObject*)root {
  _root = root;
}

- (std::shared_ptr<zubsdk::IDomainObject>)cppDomainObject {
  return _impl == nullptr ? nullptr : _impl->object;
}

- (void)setCppDomainObject:(std::shared_ptr<zubsdk::IDomainObject>)object {
  if (_impl != nullptr) {
    _impl->object = std::move(object);
  }
}

- (std::shared_ptr<zubsdk::IDomainObject>)cppDomainObjectRoot {
  return _impl == nullptr ? nullptr : _impl->root_object;
}

- (void)setCppDomainObjectRoot:(std::shared_ptr<zubsdk::IDomainObject>)object {
  if (_impl != nullptr) {
    _impl->root_object = std::move(object);
  }
}

- (std::shared_ptr<zubsdk::IDomainObject>)cppKeepAlive {
  return yqd_keep_alive_of(self);
}

- (zubsdk::IDomainObject*)coreObjectOrNull {
  return _impl == nullptr ? nullptr : _impl->object.get();
}

- (NSString*)identifier {
  zubsdk::IDomainObject* object = [self coreObjectOrNull];
  if (object == nullptr) {
    return nil;
  }
  return [YQDClipTypesWrapper wrapClipString:const_cast<zubsdk::clip::String*>(object->get_identifier())];
}

- (void)setIdentifier:(NSString*)identifier {
  zubsdk::IDomainObject* object = [self coreObjectOrNull];
  if (object == nullptr) {
    return;
  }
  std::unique_ptr<zubsdk::clip::String> value = [YQDClipTypesWrapper unwrapClipString:identifier];
  object->set_identifier(value.get());
}

- (YQDDomainType)domainType {
  zubsdk::IDomainObject* object = [self coreObjectOrNull];
  return object == nullptr ? YQDDomainTypeUnknown : static_cast<YQDDomainType>(object->get_type());
}

- (YQDBridge*)bridge {
  zubsdk::IDomainObject* object = [self coreObjectOrNull];
  return object == nullptr ? nil : [YQDBridge wrapBridge:object->get_bridge()];
}

- (BOOL)isEqual:(id)other {
  if (other == self) {
    return YES;
  }
  if (![other isKindOfClass:[YQDDomainObject class]]) {
    return NO;
  }
  zubsdk::IDomainObject* mine = [self coreObjectOrNull];
  zubsdk::IDomainObject* theirs = [static_cast<YQDDomainObject*>(other) coreObjectOrNull];
  if (mine == nullptr || theirs == nullptr) {
    return NO;
  }
  return mine->equals(*theirs) ? YES : NO;
}

// Equal core objects are of one kind, so the kind is a hash consistent with
// isEqual: in every model class.
- (NSUInteger)hash {
  zubsdk::IDomainObject* object = [self coreObjectOrNull];
  return object == nullptr ? 0 : static_cast<NSUInteger>(object->get_type());
}

- (NSMutableArray*)propertiesForDescription {
  NSMutableArray* keys = [super propertiesForDescription];
  [keys addObject:@"identifier"];
  [keys addObject:@"domainType"];
  return keys;
}

- (void)orphanize {
  [self orphanize:nil root:nil];
}

- (void)orphanize:(YQDDomainObject*)parent root:(YQDDomainObject*)root {
  if (_impl == nullptr) {
    return;
  }
  zubsdk::IDomainObject* object = _impl->object.get();
  zubsdk::IDomainObject* copy = object == nullptr ? nullptr : object->clone();
  _impl->object = [YQDDomainObject cppSharedPtr:copy disposable:YES];
  _impl->root_object = yqd_keep_alive_of(root);
  _parent = parent;
  if (copy != nullptr) {
    // The core copy keeps its source's parent: point it at the new parent,
    // or at nothing, never at the object it left.
    copy->set_parent(parent == nil ? nullptr : [parent coreObjectOrNull]);
  }
}

- (void)orphanizeBeforeFetch {
}

- (void)loadAfterFetch {
}

- (void)fetchThroughBridge:(zubsdk::IBridge*)bridge
             useBridgeArgument:(BOOL)useBridgeArgument
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  if ([self coreObjectOrNull] == nullptr) {
    return;
  }
  YQDDomainObject* fetched = self;
  YQDCompletionHandler afterFetch = ^(NSArray* responses, NSArray* errors, int returnCode) {
    [fetched loadAfterFetch];
    if (handler != nil) {
      handler(responses, errors, returnCode);
    }
  };
  [self orphanizeBeforeFetch];
  // orphanizeBeforeFetch may replace nothing of our own object, but read it
  // again to be sure the adapter goes to the object held now.
  std::shared_ptr<zubsdk::IDomainObject> object = [self cppDomainObject];
  auto* adapter = new zubsdk_ios::BridgeResponseCallbackCompletionHandler(afterFetch);
  const auto types = static_cast<zubsdk::BridgeConnectionType>(connectionTypes);
  if (useBridgeArgument) {
    object->fetch(bridge, types, adapter);
  } else {
    object->fetch(types, adapter);
  }
}

- (void)fetchWithAllowedConnections:(YQDBridgeConnectionType)connectionTypes completionHandler:(YQDCompletionHandler)handler {
  [self fetchThroughBridge:nullptr useBridgeArgument:NO allowedConnectionTypes:connectionTypes completionHandler:handler];
}

- (void)fetchWithBridge:(YQDBridge*)bridge
    allowedConnectionTypes:(YQDBridgeConnectionType)connectionTypes
         completionHandler:(YQDCompletionHandler)handler {
  [self fetchThroughBridge:(bridge == nil ? nullptr : [bridge cppBridge].get())
           useBridgeArgument:YES
      allowedConnectionTypes:connectionTypes
           completionHandler:handler];
}

+ (std::shared_ptr<zubsdk::IDomainObject>)cppSharedPtr:(zubsdk::IDomainObject*)object disposable:(BOOL)disposable {
  if (object == nullptr) {
    return nullptr;
  }
  // The shared_ptr constructor runs the deleter itself when it cannot
  // allocate its control block, and passes bad_alloc on.
  return std::shared_ptr<zubsdk::IDomainObject>(object, YQDDisposableDeleter{disposable == YES});
}

+ (YQDDomainObject*)wrapDomainObject:(zubsdk::IDomainObject*)object
                          withParent:(YQDDomainObject*)parent
                          disposable:(BOOL)disposable {
  Class wrapper_class = yqd_wrapper_class_of(zubsdk_ios::wrap_kind(object));
  if (wrapper_class == Nil) {
    return nil;
  }
  return [[[wrapper_class alloc] initWithCppDomainObject:[YQDDomainObject cppSharedPtr:object disposable:disposable]
                                              withParent:parent] autorelease];
}

+ (NSMutableArray*)wrapDomainObjectArray:(const zubsdk::clip::Array<zubsdk::IDomainObject>*)array
                              withParent:(YQDDomainObject*)parent
                              disposable:(BOOL)disposable {
  if (array == nullptr) {
    return nil;
  }
  NSMutableArray* wrappers = [NSMutableArray array];
  for (zubsdk::IDomainObject* element : array->elements()) {
    YQDDomainObject* wrapper = [YQDDomainObject wrapDomainObject:element withParent:parent disposable:disposable];
    if (wrapper != nil) {
      [wrappers addObject:wrapper];
    }
  }
  return wrappers;
}

+ (std::unique_ptr<zubsdk::clip::Array<zubsdk::IDomainObject>>)unwrapDomainObjectArray:(NSArray*)list {
  if (list == nil) {
    return nullptr;
  }
  auto array = std::make_unique<zubsdk::clip::Array<zubsdk::IDomainObject>>();
  array->reserve(5);
  const NSUInteger count = [list count];
  for (NSUInteger i = 0; i < count; ++i) {
    id element = [list objectAtIndex:i];
    if (![element isKindOfClass:[YQDDomainObject class]]) {
      continue;
    }
    // add() appends a deep copy and sets the array; null is ignored.
    array->add([static_cast<YQDDomainObject*>(element) coreObjectOrNull]);
  }
  return array;
}

@end
